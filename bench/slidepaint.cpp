// SPDX-License-Identifier: GPL-3.0-or-later
// Line-slide repaint benchmark: the game's window on the offscreen platform, a 10 x 10
// board with whole-line slides and a picture on every tile. Each round slides a column
// of nine tiles by Shift with an arrow, as a player does, and paints the window at once;
// its floor paints the same window with nothing moved. Rounds interleave the two and
// print their medians, the slides' longest, and the ratio (goal: within a 16 ms frame).
//   bench_slidepaint [rounds]
#include "app/programwindows.h"
#include "benchstats.h"
#include "benchwindow.h"
#include "startup/startup.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A set of sixteen one-colour bitmaps, so that every tile has a picture to paint.
void writeSet(const QDir &dir)
{
    for (int t = 0; t < 16; ++t) {
        QImage tile(80, 80, QImage::Format_RGB32);
        tile.fill(QColor::fromHsv(t * 22, 200, 220));
        if (!tile.save(dir.filePath(QStringLiteral("hi%1.BMP").arg(t, 2, 10, QLatin1Char('0'))),
                       "BMP"))
            qFatal("cannot write the set");
    }
}

double paintMs(TForm1 &form, const std::function<void()> &before)
{
    QElapsedTimer clock;
    clock.start();
    before();
    form.repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const benchwindow::PrivateFolders dir;
    QApplication app(argc, argv);
    startup::configureApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    writeSet(QDir(dir.path()));
    QDir::setCurrent(dir.path());

    ProgramWindows windows;
    TForm1 &form = windows.form1();
    form.show();
    benchwindow::waitExposed(form);
    benchwindow::choose(form, "SlideWholeLines1");
    benchwindow::choose(form, "PicturesOnEveryTile1");
    benchwindow::choose(form, "Size10");
    // the gap in the first column of the last row: Shift+Down and Shift+Up take the
    // column's nine tiles down and back, and no slide wins
    board::Board deal = board::homeOrder(grid::SquareGrid(10));
    std::rotate(deal.end() - 10, deal.end() - 1, deal.end());
    auto next = std::make_shared<std::size_t>(0);
    form.setTileDraw([deal, next] { return deal[(*next)++ % deal.size()]; });
    benchwindow::choose(form, "Start1");
    if (!form.playing())
        qFatal("no game");
    // the 4 x 4 board's tiles go, and the first paint is done, before the rounds
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    QWidget *const board = form.centralWidget();
    std::vector<double> slides;
    std::vector<double> floors;
    for (int round = 0; round < rounds; ++round) {
        const Qt::Key key = round % 2 ? Qt::Key_Up : Qt::Key_Down;
        slides.push_back(paintMs(form, [board, key] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
            QApplication::sendEvent(board, &press);
        }));
        floors.push_back(paintMs(form, [] {}));
    }
    if (form.moves() != rounds * 9)
        qFatal("the slides did not all happen");
    const double slide = benchstats::median(slides);
    const double floor = benchstats::median(floors);
    std::printf("10 x 10, a line of 9 tiles, %d rounds: slide and paint %.3f ms median, "
                "%.3f ms longest; paint alone %.3f ms; ratio %.2f\n",
                rounds, slide, *std::max_element(slides.begin(), slides.end()), floor,
                slide / floor);
    return 0;
}
