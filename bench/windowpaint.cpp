// SPDX-License-Identifier: GPL-3.0-or-later
// Full-screen repaint benchmark: the game's window as large as its screen, a 10 x 10
// board with whole-line slides and a picture on every tile. Three kinds of round take
// turns: a resize (the window a little smaller, or back to the whole screen: the bars,
// the board and every tile laid out again, then painted), a slide (a column of nine
// tiles by Shift with an arrow, painted), and the floor (the client area painted
// whole, nothing changed). Each is timed to the window server's answer after the paint, so on
// X the server has drawn it. Medians, the longest, and each ratio to the floor (goal:
// within a 16 ms frame). Offscreen unless told, e.g. `-platform xcb` on a display.
//   bench_windowpaint [-platform NAME] [rounds]
#include "app/programwindows.h"
#include "benchstats.h"
#include "benchwindow.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A set of sixteen bitmaps large enough for a full-screen board's tiles.
void writeSet(const QDir &dir)
{
    for (int t = 0; t < 16; ++t) {
        QImage tile(320, 320, QImage::Format_RGB32);
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x)
                tile.setPixel(x, y,
                              QColor::fromHsv((t * 22 + x / 8) % 360, 200, 128 + y / 3).rgb());
        }
        if (!tile.save(dir.filePath(QStringLiteral("hi%1.BMP").arg(t, 2, 10, QLatin1Char('0'))),
                       "BMP"))
            qFatal("cannot write the set");
    }
}

// Counts the paints of the client area, under the board: every round uncovers some
// of it (a slid tile's old cell) or repaints it.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// The change, the window's paint and the server's answer; a round must have painted
// the client area.
double paintMs(TForm1 &form, const PaintCounter &paints, const std::function<void()> &change)
{
    const int before = paints.count;
    QElapsedTimer clock;
    clock.start();
    change();
    form.repaint();
    QGuiApplication::sync();
    if (paints.count == before)
        qFatal("a round that painted nothing");
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char *what, const std::vector<double> &times, double floor)
{
    const double median = benchstats::median(times);
    std::printf("  %-28s %8.3f ms median, %8.3f ms longest, ratio to paint alone %.2f\n", what,
                median, *std::max_element(times.begin(), times.end()), median / floor);
}

} // namespace

int main(int argc, char *argv[])
{
    // -platform on the command line wins over this
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const benchwindow::PrivateFolders dir;
    QApplication app(argc, argv);
    startup::configureApplication(app);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    writeSet(QDir(dir.path()));
    QDir::setCurrent(dir.path());

    ProgramWindows windows;
    TForm1 &form = windows.form1();
    const QRect screen = form.screen()->availableGeometry();
    form.setGeometry(screen);
    form.show();
    benchwindow::waitExposed(form);
    benchwindow::choose(form, "SlideWholeLines1");
    benchwindow::choose(form, "PicturesOnEveryTile1");
    benchwindow::choose(form, "Size10");
    board::Board deal = board::homeOrder(grid::SquareGrid(10));
    std::rotate(deal.end() - 10, deal.end() - 1, deal.end());
    auto next = std::make_shared<std::size_t>(0);
    form.setTileDraw([deal, next] { return deal[(*next)++ % deal.size()]; });
    benchwindow::choose(form, "Start1");
    if (!form.playing())
        qFatal("no game");
    // the pictures read for the full-screen tiles, once the first resize settles
    QElapsedTimer settle;
    settle.start();
    while (form.tileImage(0)->picture().width() <
               form.tilePanel(0)->width() * qRound(form.devicePixelRatioF()) &&
           settle.elapsed() < 5000)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    const QSize full = form.size();
    const QSize smaller = full - QSize(40, 40);

    QWidget *const board = form.centralWidget();
    PaintCounter paints;
    board->installEventFilter(&paints);
    std::vector<double> resizes, slides, floors;
    for (int round = 0; round < rounds; ++round) {
        const QSize size = round % 2 ? full : smaller;
        resizes.push_back(paintMs(form, paints, [&form, size] {
            form.resize(size);
            // on X the window has its new size once the server says so
            QGuiApplication::sync();
            while (form.size() != size)
                QApplication::processEvents();
        }));
        const Qt::Key key = round % 2 ? Qt::Key_Up : Qt::Key_Down;
        slides.push_back(paintMs(form, paints, [board, key] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
            QApplication::sendEvent(board, &press);
        }));
        floors.push_back(paintMs(form, paints, [board] { board->repaint(); }));
    }
    if (form.moves() != rounds * 9)
        qFatal("the slides did not all happen");
    if (form.size() != full)
        qFatal("the window did not come back to its full size");
    const double floor = benchstats::median(floors);
    std::printf("%s, window %d x %d (client of %d x %d), tiles %d px at %gx, %d rounds:\n",
                qPrintable(QGuiApplication::platformName()), full.width(), full.height(),
                board->width(), board->height(), form.tilePanel(0)->width(),
                form.devicePixelRatioF(), rounds);
    report("resize by 40 px and paint", resizes, floor);
    report("slide a line of 9 and paint", slides, floor);
    std::printf("  %-28s %8.3f ms median\n", "paint alone", floor);
    return 0;
}
