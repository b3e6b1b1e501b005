// SPDX-License-Identifier: GPL-3.0-or-later
// Plays cues through the real cue player and its sound back-end, the way the main
// window's Sound does, so a test can record what the sound server heard.
//   cuedriver PLUGIN SOUNDFOLDER STEP...
// A step NAME:MS plays NAME.wav and then waits MS milliseconds before the next step.
// Exits 0 when every step was played, 2 when the plugin cannot be loaded.
#include "sound/mediaplayer.h"
#include "sound/processexit.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

struct Step {
    QString name;
    int pause = 0;
};

QList<Step> parseSteps(const QStringList &arguments)
{
    QList<Step> steps;
    for (const QString &argument : arguments) {
        const QStringList parts = argument.split(u':');
        bool isNumber = false;
        const int pause = parts.value(1).toInt(&isNumber);
        if (parts.size() != 2 || !isNumber || pause < 0)
            return {};
        steps.append({parts.at(0), pause});
    }
    return steps;
}

} // namespace

int playSteps(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QList<Step> steps = parseSteps(arguments.mid(3));
    if (arguments.size() < 4 || steps.isEmpty()) {
        std::fputs("usage: cuedriver PLUGIN SOUNDFOLDER NAME:MS...\n", stderr);
        return 1;
    }
    MediaPlayer player;
    if (!player.loadBackend(arguments.at(1))) {
        std::fprintf(stderr, "cuedriver: %s\n", qPrintable(player.errorString()));
        return 2;
    }
    const QString folder = arguments.at(2);
    qsizetype next = 0;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &application, [&] {
        if (next == steps.size()) {
            QCoreApplication::quit();
            return;
        }
        const Step &step = steps.at(next++);
        player.setFileName(folder + u'/' + step.name + QStringLiteral(".wav"));
        if (player.open())
            player.play();
        timer.start(step.pause);
    });
    timer.start(0);
    return application.exec();
}

int main(int argc, char *argv[])
{
    leaveProcess(playSteps(argc, argv));
}
