#include "app/programwindows.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::preparePlatform();
    QApplication application(argc, argv);
    startup::configureApplication(application);

    ProgramWindows windows;
    startup::centreOnScreen(windows.form1());
    windows.form1().setWindowIconText(QString::fromUtf8(startup::ApplicationTitle));
    windows.form1().show();
    return application.exec();
}
