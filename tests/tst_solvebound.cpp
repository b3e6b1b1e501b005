// SPDX-License-Identifier: GPL-3.0-or-later
// The bound on the solves one records file keeps: which give way, in which order, and
// what never does.
#include "fixtures/solvelogs.h"
#include "records/solvebound.h"

#include <QTest>

using records::Puzzle;
using records::Records;
using records::Solve;
using records::SolveBound;

namespace {

const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

// A solve of that many moves, minutes after Day.
Solve solveAt(int minutes, int moves, int side = 4)
{
    return {Day.addSecs(60 * minutes), solvelogs::walkedBack(side, moves, 100, unsigned(minutes))};
}

// "a+3 whole" or "a+3 summary": the picture, the minutes after Day and what is kept,
// oldest first within each puzzle.
QStringList described(const Records &records)
{
    QStringList texts;
    for (const auto &[puzzle, kept] : records.puzzles) {
        for (const Solve &solve : kept.solves)
            texts << QStringLiteral("%1%2+%3 %4")
                         .arg(puzzle.picture)
                         .arg(puzzle.side)
                         .arg(Day.secsTo(solve.date) / 60)
                         .arg(solve.log.thinned() ? QStringLiteral("summary")
                                                  : QStringLiteral("whole"));
    }
    return texts;
}

using Placed = QList<std::tuple<QString, int, int, int>>; // picture, side, minutes, moves

} // namespace

class TestSolveBound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oldestGiveWayFirst_data();
    void oldestGiveWayFirst();
    void bestWinsTalliesAndSummariesStay();
};

void TestSolveBound::oldestGiveWayFirst_data()
{
    QTest::addColumn<Placed>("solves");
    QTest::addColumn<int>("maxSolves");
    QTest::addColumn<int>("maxMoves");
    QTest::addColumn<QStringList>("kept");
    const Placed three = {{"a", 4, 1, 10}, {"a", 4, 2, 10}, {"a", 4, 3, 10}};
    QTest::newRow("within: nothing changes")
        << three << 3 << 30 << QStringList{"a4+1 whole", "a4+2 whole", "a4+3 whole"};
    QTest::newRow("one move over: the oldest thinned")
        << three << 3 << 29 << QStringList{"a4+1 summary", "a4+2 whole", "a4+3 whole"};
    QTest::newRow("thinned until the moves fit")
        << three << 3 << 10 << QStringList{"a4+1 summary", "a4+2 summary", "a4+3 whole"};
    QTest::newRow("no moves at all: every solve a summary")
        << three << 3 << 0 << QStringList{"a4+1 summary", "a4+2 summary", "a4+3 summary"};
    QTest::newRow("one solve over: the oldest dropped")
        << three << 2 << 30 << QStringList{"a4+2 whole", "a4+3 whole"};
    QTest::newRow("both: thinned, then dropped")
        << three << 2 << 10 << QStringList{"a4+2 summary", "a4+3 whole"};
    QTest::newRow("no solves at all") << three << 0 << 30 << QStringList{};
    // oldest across every picture and side, not within each
    const Placed mixed = {{"a", 4, 5, 10}, {"a", 4, 6, 10}, {"b", 3, 1, 10}, {"b", 5, 4, 10}};
    QTest::newRow("oldest of every puzzle thinned first")
        << mixed << 4 << 20
        << QStringList{"a4+5 whole", "a4+6 whole", "b3+1 summary", "b5+4 summary"};
    QTest::newRow("oldest of every puzzle dropped first")
        << mixed << 2 << 40 << QStringList{"a4+5 whole", "a4+6 whole"};
    // a long solve thinned frees many moves at once: the newer short ones stay whole
    const Placed longFirst = {{"a", 10, 1, 300}, {"a", 4, 2, 10}, {"a", 4, 3, 10}};
    QTest::newRow("a long old solve thinned alone")
        << longFirst << 3 << 100 << QStringList{"a4+2 whole", "a4+3 whole", "a10+1 summary"};
    // one solve longer than the whole bound is never kept whole: the others lose nothing to it
    const Placed longLast = {{"a", 4, 1, 10}, {"a", 4, 2, 10}, {"a", 10, 3, 150}};
    QTest::newRow("a solve longer than the bound thinned alone")
        << longLast << 3 << 100 << QStringList{"a4+1 whole", "a4+2 whole", "a10+3 summary"};
    QTest::newRow("a solve longer than the bound, then the oldest")
        << longLast << 3 << 15 << QStringList{"a4+1 summary", "a4+2 whole", "a10+3 summary"};
    // a list out of date order (a clock set back): the date decides, not the place
    const Placed setBack = {{"a", 4, 9, 10}, {"a", 4, 2, 10}, {"a", 4, 5, 10}};
    QTest::newRow("by date, not by place")
        << setBack << 2 << 10 << QStringList{"a4+9 whole", "a4+5 summary"};
    const Placed sameMinute = {{"a", 4, 1, 10}, {"a", 4, 1, 12}, {"a", 4, 1, 14}};
    QTest::newRow("same date: in the order kept")
        << sameMinute << 3 << 20 << QStringList{"a4+1 summary", "a4+1 summary", "a4+1 whole"};
}

void TestSolveBound::oldestGiveWayFirst()
{
    QFETCH(Placed, solves);
    QFETCH(int, maxSolves);
    QFETCH(int, maxMoves);
    QFETCH(QStringList, kept);
    Records records;
    for (const auto &[picture, side, minutes, moves] : solves)
        records.puzzles[{picture, side}].solves.append(solveAt(minutes, moves, side));
    const Records before = records;
    records::keepWithin(records, {maxSolves, maxMoves});
    QCOMPARE(described(records), kept);
    // a summary keeps all but the moves
    for (const auto &[puzzle, now] : records.puzzles) {
        for (const Solve &solve : now.solves) {
            const auto &was = before.puzzles.at(puzzle).solves;
            const auto same = std::find_if(was.begin(), was.end(), [&](const Solve &old) {
                return old.date == solve.date && old.log.moveCount == solve.log.moveCount;
            });
            QVERIFY(same != was.end());
            game::SolveLog summary = same->log;
            if (solve.log.thinned())
                summary.moves.clear();
            QCOMPARE(solve.log, summary);
        }
    }
}

void TestSolveBound::bestWinsTalliesAndSummariesStay()
{
    Records records;
    auto &kept = records.puzzles[{QStringLiteral("a"), 4}];
    kept.tally = {7, 5, 1, 2};
    kept.best = {records::Win{QStringLiteral("a"), 30, 40, Day, false, false, 4}};
    for (int i = 0; i < 5; ++i)
        kept.solves.append(solveAt(i, 10));
    records::keepWithin(records, {0, 0});
    QVERIFY(kept.solves.isEmpty());
    QCOMPARE(kept.tally, (records::Tally{7, 5, 1, 2}));
    QCOMPARE(kept.best.size(), 1);
    QCOMPARE(kept.best.constFirst().seconds, 30);
    // a puzzle left with no solves stays, with its best and its counts
    QCOMPARE(records.puzzles.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestSolveBound)
#include "tst_solvebound.moc"
