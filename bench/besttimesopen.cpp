// SPDX-License-Identifier: GPL-3.0-or-later
// Best Times opening benchmark, on the offscreen platform: the window made, filled and
// painted for records of 10,000 solves of one picture (80 to 120 moves each, every
// eighth helped, every twentieth given up, beside ten other pictures of 4 x 4), built in
// memory and read from a records file first, as Game > Best Times reads it. Its floor is
// the same window for empty records. Rounds interleave the three and print medians and
// the longest (goal: 200 ms). The file keeps as many solves as its format does; the count
// read back is printed.
//   bench_besttimes [rounds] [solves] [--shots FOLDER]
#include "benchstats.h"
#include "dialogs/besttimeswindow.h"
#include "records/ranking.h"
#include "records/recordsfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace {

const QString Picture = QStringLiteral("/home/player/puzzles/flower.LST");

// A deal count slides away from home by a seeded walk, and the slides that take it back,
// so that every solve keeps the rules the records file checks on reading.
std::vector<grid::Direction> walkHome(int count, unsigned seed, std::vector<std::int16_t> &deal)
{
    const grid::SquareGrid &grid = grid::Standard;
    std::vector<std::int16_t> cells(std::size_t(grid.cellCount()));
    std::iota(cells.begin(), cells.end(), std::int16_t(0));
    int gap = grid.cellCount() - 1;
    std::vector<grid::Direction> away;
    std::uint32_t state = seed * 2654435761u + 1u;
    while (int(away.size()) < count) {
        state = state * 1664525u + 1013904223u;
        const grid::Direction d = grid::Directions[(state >> 16) % 4];
        // the tile that moves d into the gap stands on the gap's other side
        const std::optional<int> from = grid.neighbour(gap, grid::opposite(d));
        if (!from || (!away.empty() && d == grid::opposite(away.back())))
            continue;
        std::swap(cells[std::size_t(gap)], cells[std::size_t(*from)]);
        gap = *from;
        away.push_back(d);
    }
    deal = cells;
    std::vector<grid::Direction> back;
    for (auto d = away.rbegin(); d != away.rend(); ++d)
        back.push_back(grid::opposite(*d));
    return back;
}

records::Records manySolves(int count)
{
    records::Records kept;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    records::PictureRecords &picture = kept.puzzles[{Picture, 4}];
    for (int i = 0; i < count; ++i) {
        records::Solve solve;
        solve.date = start.addSecs(90LL * i);
        game::SolveLog &log = solve.log;
        log.moveCount = 80 + i % 41;
        log.ms = 9000 + (i * 7919) % 21000;
        const std::vector<grid::Direction> way = walkHome(log.moveCount, unsigned(i), log.deal);
        for (int m = 0; m < log.moveCount; ++m)
            log.moves.push_back({way[std::size_t(m)], log.ms * m / log.moveCount});
        log.shortest = 70;
        log.hintUsed = i % 8 == 3;
        log.end = i % 20 == 7 ? game::SolveEnd::GivenUp : game::SolveEnd::Solved;
        picture.solves << solve;
        ++picture.tally.started;
        if (log.end == game::SolveEnd::Solved) {
            ++picture.tally.won;
            picture.best << records::Win{
                Picture, log.ms / 1000, log.moveCount, solve.date, log.hintUsed, false, 4};
        } else {
            ++picture.tally.givenUp;
        }
    }
    picture.best = records::best(picture.best);
    for (int other = 0; other < 10; ++other) {
        const QString name = QStringLiteral("/home/player/puzzles/set%1.LST").arg(other);
        records::PictureRecords &more = kept.puzzles[{name, 4}];
        for (int i = 0; i < records::BestCount; ++i)
            more.best << records::Win{name, 20 + i + other, 90, start.addDays(i), false, false, 4};
        more.tally = {10, 10, 0, 0};
    }
    return kept;
}

// Made, filled, shown and painted, as Game > Best Times opens it.
double openMs(const std::function<records::Records()> &read, const QString &shots = {})
{
    QElapsedTimer clock;
    clock.start();
    BestTimesWindow window;
    window.showRecords(read(), Picture, std::nullopt, false);
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
    window.repaint();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!shots.isEmpty()) {
        auto *pages = window.findChild<QTabWidget *>();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            window.grab().save(QDir(shots).filePath(QStringLiteral("page%1.png").arg(i)));
        }
    }
    return ms;
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("%-28s median %7.1f ms | longest %7.1f ms\n", what, benchstats::median(ms),
                *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString shots;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--shots")); at >= 0) {
        shots = arguments.value(at + 1);
        arguments.remove(at, 2);
    }
    const int rounds = std::max(1, arguments.value(0, QStringLiteral("15")).toInt());
    const int solves = std::max(1, arguments.value(1, QStringLiteral("10000")).toInt());

    const records::Records inMemory = manySolves(solves);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(records::toJson(inMemory)) < 0)
        qFatal("cannot write the records file");
    file.close();
    const records::ReadResult read = records::readFile(path);
    const auto solvesRead = read.records.puzzles.count({Picture, 4})
                                ? read.records.puzzles.at({Picture, 4}).solves.size()
                                : 0;
    std::printf("%d solves in memory; the file (%lld KB) keeps %lld of them\n", solves,
                QFileInfo(path).size() / 1024, static_cast<long long>(solvesRead));

    std::vector<double> floor, memory, fromFile;
    openMs([] { return records::Records{}; }); // fonts and styles, once
    for (int round = 0; round < rounds; ++round) {
        floor.push_back(openMs([] { return records::Records{}; }));
        memory.push_back(openMs([&] { return inMemory; }));
        fromFile.push_back(openMs([&] { return records::readFile(path).records; }));
    }
    report("empty records (floor)", floor);
    report("10,000 solves in memory", memory);
    report("10,000 solves from the file", fromFile);
    if (!shots.isEmpty())
        openMs([&] { return inMemory; }, shots);
    return 0;
}
