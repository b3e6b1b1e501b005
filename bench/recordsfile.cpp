// SPDX-License-Identifier: GPL-3.0-or-later
// Records-file benchmark: what keeping every solve costs. A win's write (RecordStore::add:
// lock, read again, add, write whole, sync) on a file of 1,000 solves, against the floor
// of writing and syncing the same bytes alone; a read (RecordStore::load) of a file of
// 10,000 solves, thinned to the bound as the game keeps it, against reading its bytes;
// the bytes a solve takes, whole and as a summary; and the peak memory of reading a file
// damaged into one deal of millions of faces, against the same bytes in a key the reader
// skips. Interleaved rounds, medians.
//   bench_recordsfile [rounds] [folder]   (folder: where the files go; the current one)
#include "benchstats.h"
#include "fixtures/solvelogs.h"
#include "records/ranking.h"
#include "records/recordstore.h"
#include "records/solvebound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

// A 4 x 4 win of some 150 moves, 80 to 160 ms apart: a quick player's solve.
records::GameEnd win(const QString &picture, int i)
{
    const records::Win won{picture, 20, 150, Day.addSecs(60 * i), false, false, 4};
    return {picture, false, records::Outcome::Won,
            won,     4,     solvelogs::walkedBack(4, 150, 80, unsigned(i), true)};
}

// count solves spread over twenty pictures, oldest first, within the file's bound.
records::Records withSolves(int count)
{
    records::Records records;
    for (int i = 0; i < count; ++i)
        records::add(records, win(QStringLiteral("/sets/picture%1.LST").arg(i % 20), i));
    records::keepWithin(records, records::FileBound);
    return records;
}

void place(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.commit();
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// One 4 x 4 solve in a file of 8 MiB, the most a read takes: its deal as many spaces as
// fit, or a plain deal and the spaces in a key of no meaning.
QByteArray damagedFile(bool inDeal)
{
    const QByteArray spaces(records::MaxFileSize - 400, ' ');
    return R"({"format": "quadrelle-records", "version": 3, "pictures": [{"picture": "/a.LST",
        "side": 4, "started": 1, "won": 1, "givenUp": 0, "unsolvable": 0, "best": [],
        "solves": [{"date": "2026-05-01T12:30:15Z", "deal": ")" +
           (inDeal ? spaces : QByteArray("1")) +
           R"(", "end": "solved", "hint": false, "moves": 1, "ms": 1, "undo": false}]}],
        "note": ")" +
           (inDeal ? QByteArray() : spaces) + "\"}";
}

// The peak resident megabytes a read adds: what earlier reads freed is handed back and
// the peak reset to the present size first.
double readPeakMegabytes(const QByteArray &json)
{
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    reset.close();
    const long before = benchstats::statusKilobytes("VmRSS:").value_or(0);
    const records::ReadResult read = records::fromJson(json);
    if (read.state != records::FileState::Readable || read.droppedSolves != 1)
        return -1;
    return (benchstats::statusKilobytes("VmHWM:").value_or(0) - before) / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 21;
    QTemporaryDir dir(QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath())
                          .filePath(QStringLiteral("recordsbench-XXXXXX")));
    const records::RecordStore store(dir.filePath(QStringLiteral("records")));
    QDir().mkpath(store.folder());
    const QString floorPath = dir.filePath(QStringLiteral("floor.json"));

    const QByteArray thousand = records::toJson(withSolves(1000));
    const QByteArray tenThousand = records::toJson(withSolves(10000));
    std::vector<double> later, first, cold, writeFloor, load, readFloor;
    int solvesRead = 0;
    const auto timedAdd = [&](records::RecordStore &writer, int round) {
        QElapsedTimer timer;
        timer.start();
        const auto saved = writer.add(win(QStringLiteral("/sets/picture0.LST"), 1000 + round));
        const double ms = msSince(timer);
        return saved.failure == records::SaveFailure::None ? ms : -1.0;
    };
    // a game that has won before: its own file, growing from 1,000 solves by one a round
    records::RecordStore playing(dir.filePath(QStringLiteral("playing")));
    QDir().mkpath(playing.folder());
    place(playing.filePath(), thousand);
    timedAdd(playing, -1);
    for (int round = 0; round < rounds; ++round) {
        later.push_back(timedAdd(playing, round));
        // the first win of a game, which read the file at its start
        place(store.filePath(), thousand);
        records::RecordStore game(store.folder());
        game.load();
        first.push_back(timedAdd(game, round));
        // a file another game wrote since
        place(store.filePath(), thousand);
        records::RecordStore other(store.folder());
        cold.push_back(timedAdd(other, round));
        if (later.back() < 0 || first.back() < 0 || cold.back() < 0)
            return 1;
        QElapsedTimer timer;
        timer.start();
        {
            QSaveFile file(floorPath);
            file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            file.write(thousand);
            ::fdatasync(file.handle());
            file.commit();
        }
        writeFloor.push_back(msSince(timer));

        // Best Times opened by a game that has not read the file yet
        place(store.filePath(), tenThousand);
        const records::RecordStore opening(store.folder());
        timer.restart();
        const auto read = opening.load();
        load.push_back(msSince(timer));
        solvesRead = 0;
        for (const auto &[puzzle, kept] : read.records.puzzles)
            solvesRead += int(kept.solves.size());
        timer.restart();
        QFile file(store.filePath());
        file.open(QIODevice::ReadOnly);
        file.readAll();
        readFloor.push_back(msSince(timer));
    }
    const auto report = [](const char *what, const std::vector<double> &times,
                           const std::vector<double> &floor, const char *floorName) {
        const double m = benchstats::median(times);
        const double f = benchstats::median(floor);
        std::printf("%-34s median %7.2f ms  %s %6.2f ms  ratio %5.1fx\n", what, m, floorName, f,
                    m / std::max(f, 1e-3));
    };
    report("win's write, 1,000 solves", later, writeFloor, "write+sync alone");
    report("  the game's first win", first, writeFloor, "write+sync alone");
    report("  the file changed by another game", cold, writeFloor, "write+sync alone");
    report("load, 10,000 solves", load, readFloor, "read alone");
    std::printf("files: 1,000 solves %.2f MB, 10,000 solves %.2f MB (%d read back)\n",
                thousand.size() / 1e6, tenThousand.size() / 1e6, solvesRead);

    // a solve's bytes: the file of one picture with 100 more solves, whole and thinned
    records::Records whole = withSolves(100);
    const qsizetype none = [&] {
        records::Records empty = whole;
        for (auto &[puzzle, kept] : empty.puzzles)
            kept.solves.clear();
        return records::toJson(empty).size();
    }();
    const qsizetype wholeSize = records::toJson(whole).size();
    records::keepWithin(whole, {100, 0});
    const qsizetype summarySize = records::toJson(whole).size();
    std::printf("per solve of 150 moves: whole %.0f bytes, summary %.0f bytes\n",
                (wholeSize - none) / 100.0, (summarySize - none) / 100.0);

    const QByteArray damaged = damagedFile(true);
    const QByteArray skipped = damagedFile(false);
    std::vector<double> damagedPeak, skippedPeak;
    for (int round = 0; round < std::min(rounds, 7); ++round) {
        damagedPeak.push_back(readPeakMegabytes(damaged));
        skippedPeak.push_back(readPeakMegabytes(skipped));
    }
    const double peak = benchstats::median(damagedPeak);
    const double floor = benchstats::median(skippedPeak);
    std::printf("read of an 8 MiB deal: peak +%.1f MB  the bytes in a skipped key +%.1f MB  "
                "ratio %.1fx\n",
                peak, floor, peak / std::max(floor, 1e-3));
    return 0;
}
