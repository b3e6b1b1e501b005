/*
 * Start-up steps around the application object: an environment setting before it, its identity and
 * fonts after, then window placement.
 */
#include "app/startup.h"

#include "resources/iconsizes.h"
#include "widgets/fonts.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace startup {

void preparePlatform()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void configureApplication(QApplication &application)
{
    // No display name: Qt would append it to every window title.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    // The desktop entry's base name, without the .desktop suffix.
    QApplication::setDesktopFileName(QStringLiteral("quadrelle"));
    application.setWindowIcon(IconSizes::applicationIcon());
    fonts::installSubstitutes();
}

void centreOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    // The available area leaves out taskbars and docks; without a screen the window keeps its
    // position.
    window.move(centredTopLeft(screen->availableGeometry(), window.frameGeometry().size()));
}

} // namespace startup
