// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "screenreader/screenreadermessages.h"
#include "sound/processexit.h"
#include "startup/commandline.h"
#include "startup/languages.h"
#include "startup/startup.h"

#include <QApplication>

#include <cstdio>

namespace {

int runGame(int argc, char *argv[])
{
    screenreadermessages::installFilter();
    startup::PlatformOpening opening;
    QApplication application(argc, argv);
    opening.replay();
    // QApplication has taken its own options out of the arguments.
    if (const std::optional<QString> error = commandline::leftOverError(application.arguments())) {
        std::fputs(error->toLocal8Bit().constData(), stderr);
        return commandline::UsageErrorExitCode;
    }
    startup::configureApplication(application);
    std::optional<languages::Translation> translation;
    std::optional<languages::SourcePlurals> plurals;
    if (const std::optional<QString> language = languages::desktopLanguage())
        translation.emplace(*language);
    else
        plurals.emplace();

    ProgramWindows windows;
    startup::centreOnScreen(windows.form1());
    windows.form1().setWindowIconText(startup::applicationTitle());
    startup::finishAfterFirstPaint(windows.form1());
    windows.form1().show();
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<QString> answer = commandline::earlyAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return EXIT_SUCCESS;
    }

    startup::preparePlatform();
    const int status = runGame(argc, argv);
    // the application and its windows are gone by now
    leaveProcess(status);
}
