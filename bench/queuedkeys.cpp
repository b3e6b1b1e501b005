// SPDX-License-Identifier: GPL-3.0-or-later
// Queued-keys benchmark: the game's window on the offscreen platform, keys waiting all at
// once in its queue, as from a player who types ahead of the slides. Each round posts a
// seeded walk of arrow keys (Shift arrows too on 10 x 10, with whole-line slides) to the
// board, lets the window take them and paints it; the board and the move counter must
// then be exactly what the same keys make of the model alone, or the benchmark stops: no
// key may be lost. Rounds interleave Animate Slides on and off (its floor) and print the
// medians of the time a slide, and their ratio. Between rounds the last glide runs out
// on Qt's own clock.
//   bench_queuedkeys [rounds] [keys a round]
#include "app/programwindows.h"
#include "benchstats.h"
#include "benchwindow.h"
#include "game/gamemodel.h"
#include "startup/startup.h"
#include "window/mainwindow.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

void setAnimated(TForm1 &form, bool on)
{
    auto *const option = form.findChild<QAction *>(QStringLiteral("AnimateSlides1"));
    if (option->isChecked() != on)
        option->trigger();
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// A walk of keys from the window's board, and the board the model comes to by them.
std::vector<Key> walk(const game::GameModel &from, std::mt19937 &engine, int keys, bool lines,
                      game::GameModel &to)
{
    to = from;
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    const board::Direction directions[] = {board::Direction::Up, board::Direction::Down,
                                           board::Direction::Left, board::Direction::Right};
    std::vector<Key> walked;
    while (int(walked.size()) < keys) {
        const std::size_t which = engine() % 4;
        const bool shift = lines && engine() % 2 == 0;
        game::GameModel next = to;
        const game::ClickOutcome outcome =
            shift ? next.slideToEdge(directions[which]) : next.slide(directions[which]);
        // a key that would win ends the game, and the keys after it would count for nothing
        if (!outcome.slide || next.check())
            continue;
        to = next;
        walked.push_back({arrows[which], shift ? Qt::ShiftModifier : Qt::NoModifier});
    }
    return walked;
}

struct Timing {
    std::vector<double> animated;
    std::vector<double> jumping;
};

// Rounds of keys on a board of this side, in a game started on it in a window of its
// own; ms a slide.
Timing measure(int side, bool lines, int rounds, int keys)
{
    ProgramWindows windows;
    TForm1 &form = windows.form1();
    form.show();
    benchwindow::waitExposed(form);
    setAnimated(form, false);
    if (form.game().lineSlides() != lines)
        benchwindow::choose(form, "SlideWholeLines1");
    benchwindow::choose(form, "Size" + QByteArray::number(side));
    benchwindow::choose(form, "Start1");
    if (!form.playing())
        qFatal("no game");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    auto *const glide = form.findChild<QAbstractAnimation *>(QStringLiteral("SlideAnimation"));
    std::mt19937 engine{unsigned(side)};
    Timing timing;
    for (int round = 0; round < 2 * rounds; ++round) {
        const bool animated = round % 2 == 0;
        setAnimated(form, animated);
        game::GameModel expected;
        const std::vector<Key> walked = walk(form.game(), engine, keys, lines, expected);
        QWidget *const board = form.centralWidget();

        QElapsedTimer clock;
        clock.start();
        for (const Key &key : walked)
            QCoreApplication::postEvent(board,
                                        new QKeyEvent(QEvent::KeyPress, key.key, key.modifiers));
        QCoreApplication::sendPostedEvents();
        form.repaint();
        const double perSlide = double(clock.nsecsElapsed()) / 1e6 / keys;

        if (form.game().board() != expected.board() || form.moves() != expected.moves())
            qFatal("keys were lost: %d moves, %d expected", int(form.moves()),
                   int(expected.moves()));
        (animated ? timing.animated : timing.jumping).push_back(perSlide);
        while (glide->state() == QAbstractAnimation::Running)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const benchwindow::PrivateFolders dir;
    QApplication app(argc, argv);
    startup::configureApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    QDir::setCurrent(dir.path());

    for (const auto &[side, lines] : {std::pair{4, false}, {10, true}}) {
        const Timing timing = measure(side, lines, rounds, keys);
        const double animated = benchstats::median(timing.animated);
        const double jumping = benchstats::median(timing.jumping);
        std::printf("%d x %d%s, %d keys queued a round, %d rounds each: every key applied; "
                    "animated %.4f ms a slide median, not animated %.4f ms; ratio %.2f\n",
                    side, side, lines ? " with line slides" : "", keys, rounds, animated, jumping,
                    animated / jumping);
    }
    return 0;
}
