// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/solvelogs.h"
#include "records/ranking.h"

#include <QTest>

using records::GameEnd;
using records::Outcome;
using records::Records;
using records::Tally;
using records::Win;

namespace {

const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

Win win(const char *picture, int seconds, int moves, int minutesLater = 0, bool hint = false)
{
    return {QString::fromLatin1(picture),   seconds, moves,
            Day.addSecs(60 * minutesLater), hint,    false};
}

Win undone(Win w)
{
    w.undoUsed = true;
    return w;
}

QStringList described(const QList<Win> &wins)
{
    QStringList texts;
    for (const Win &w : wins)
        texts << QStringLiteral("%1 %2s %3m +%4%5")
                     .arg(w.picture)
                     .arg(w.seconds)
                     .arg(w.moves)
                     .arg(Day.secsTo(w.date) / 60)
                     .arg(records::helped(w) ? QStringLiteral(" helped") : QString());
    return texts;
}

GameEnd ended(const char *picture, Outcome outcome, std::optional<Win> w = {},
              bool unsolvable = false, int side = 4)
{
    return {QString::fromLatin1(picture), unsolvable, outcome, std::move(w), side, std::nullopt};
}

GameEnd wonOnSide(int side, const char *picture, int seconds)
{
    return ended(picture, Outcome::Won, win("", seconds, 1), false, side);
}

} // namespace

class TestRanking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data();
    void order();
    void keepsTheTenBest_data();
    void keepsTheTenBest();
    void helpedWinsGiveWayToTheTenBest();
    void countsEachWayAGameEnds_data();
    void countsEachWayAGameEnds();
    void overallTakesTheBestOfEveryPicture();
    void eachSideIsRankedAndCountedOnItsOwn();
    void gameOnAnImpossibleSideAddsNothing();
    void solveKeptAfterItsPuzzlesOthers_data();
    void solveKeptAfterItsPuzzlesOthers();
};

void TestRanking::order_data()
{
    QTest::addColumn<QList<Win>>("wins");
    QTest::addColumn<QStringList>("ranked");
    QTest::newRow("faster first") << QList<Win>{win("a", 90, 10), win("a", 60, 50)}
                                  << QStringList{"a 60s 50m +0", "a 90s 10m +0"};
    QTest::newRow("same time: fewer moves first") << QList<Win>{win("a", 60, 80), win("a", 60, 79)}
                                                  << QStringList{"a 60s 79m +0", "a 60s 80m +0"};
    QTest::newRow("same time and moves: earlier first")
        << QList<Win>{win("a", 60, 80, 5), win("a", 60, 80, 1)}
        << QStringList{"a 60s 80m +1", "a 60s 80m +5"};
    QTest::newRow("time beats moves beats date")
        << QList<Win>{win("a", 61, 1, 0), win("a", 60, 99, 9), win("a", 60, 98, 10)}
        << QStringList{"a 60s 98m +10", "a 60s 99m +9", "a 61s 1m +0"};
    QTest::newRow("zero seconds ranks first")
        << QList<Win>{win("a", 1, 3), win("a", 0, 30)} << QStringList{"a 0s 30m +0", "a 1s 3m +0"};
    QTest::newRow("a hint's win ranks after a slower one of the player's own")
        << QList<Win>{win("a", 50, 9, 0, true), win("a", 51, 9)}
        << QStringList{"a 51s 9m +0", "a 50s 9m +0 helped"};
    QTest::newRow("an undo's win too, however fast")
        << QList<Win>{undone(win("a", 1, 1)), win("a", 900, 900)}
        << QStringList{"a 900s 900m +0", "a 1s 1m +0 helped"};
    QTest::newRow("helped wins ranked among themselves by time")
        << QList<Win>{win("a", 30, 5, 0, true), undone(win("a", 20, 5)), win("a", 40, 5),
                      undone(win("a", 10, 5, 0, true))}
        << QStringList{"a 40s 5m +0", "a 10s 5m +0 helped", "a 20s 5m +0 helped",
                       "a 30s 5m +0 helped"};
}

void TestRanking::order()
{
    QFETCH(QList<Win>, wins);
    QFETCH(QStringList, ranked);
    QCOMPARE(described(records::best(wins)), ranked);
    // whatever order they come in
    std::reverse(wins.begin(), wins.end());
    QCOMPARE(described(records::best(wins)), ranked);
}

void TestRanking::keepsTheTenBest_data()
{
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("slowestKept");
    QTest::newRow("one") << 1 << 1 << 100;
    QTest::newRow("nine") << 9 << 9 << 108;
    QTest::newRow("ten") << 10 << 10 << 109;
    QTest::newRow("eleven: the slowest goes") << 11 << 10 << 109;
    QTest::newRow("thirty") << 30 << 10 << 109;
}

// Wins of 100, 101, ... seconds added slowest first: each faster one pushes the
// slowest out once ten are kept.
void TestRanking::keepsTheTenBest()
{
    QFETCH(int, wins);
    QFETCH(int, kept);
    QFETCH(int, slowestKept);
    Records records;
    for (int i = wins - 1; i >= 0; --i)
        records::add(records, ended("a", Outcome::Won, win("a", 100 + i, 5)));
    const auto &picture = records.puzzles.at({QStringLiteral("a"), 4});
    QCOMPARE(picture.best.size(), kept);
    QCOMPARE(picture.best.constFirst().seconds, 100);
    QCOMPARE(picture.best.constLast().seconds, slowestKept);
    QCOMPARE(picture.tally.won, wins);
    QCOMPARE(picture.tally.started, wins);
}

// Ten wins of the player's own keep the best places: a faster helped win is not kept,
// and one kept while there were fewer goes when they come.
void TestRanking::helpedWinsGiveWayToTheTenBest()
{
    Records records;
    records::add(records, ended("a", Outcome::Won, win("a", 1, 1, 0, true)));
    for (int i = 0; i < 9; ++i)
        records::add(records, ended("a", Outcome::Won, win("a", 100 + i, 5)));
    const auto &best = records.puzzles.at({QStringLiteral("a"), 4}).best;
    QCOMPARE(best.size(), 10);
    QCOMPARE(described(best).constLast(), QStringLiteral("a 1s 1m +0 helped"));
    records::add(records, ended("a", Outcome::Won, win("a", 500, 5)));
    QCOMPARE(best.size(), 10);
    QCOMPARE(best.constLast().seconds, 500);
    QVERIFY(std::none_of(best.cbegin(), best.cend(), records::helped));
    records::add(records, ended("a", Outcome::Won, undone(win("a", 0, 1))));
    QCOMPARE(best.constLast().seconds, 500);
    QCOMPARE(records.puzzles.at({QStringLiteral("a"), 4}).tally.won, 12);
}

void TestRanking::countsEachWayAGameEnds_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("unsolvable");
    QTest::addColumn<Tally>("tally");
    QTest::addColumn<int>("bestKept");
    QTest::newRow("won by sliding") << Outcome::Won << false << Tally{1, 1, 0, 0} << 1;
    QTest::newRow("given up") << Outcome::GivenUp << false << Tally{1, 0, 1, 0} << 0;
    QTest::newRow("unsolvable deal given up") << Outcome::GivenUp << true << Tally{1, 0, 1, 1} << 0;
    QTest::newRow("completed by the strip")
        << Outcome::Completed << false << Tally{1, 0, 0, 0} << 0;
    QTest::newRow("unsolvable deal completed by the strip")
        << Outcome::Completed << true << Tally{1, 0, 0, 1} << 0;
    QTest::newRow("left when the window closed")
        << Outcome::Left << false << Tally{1, 0, 0, 0} << 0;
}

void TestRanking::countsEachWayAGameEnds()
{
    QFETCH(Outcome, outcome);
    QFETCH(bool, unsolvable);
    QFETCH(Tally, tally);
    QFETCH(int, bestKept);
    Records records;
    // a finished win on another picture stays as it was
    records::add(records, ended("other", Outcome::Won, win("other", 5, 5)));
    const auto other = records.puzzles.at({QStringLiteral("other"), 4});
    std::optional<Win> played;
    if (outcome == Outcome::Won)
        played = win("", 42, 7); // the picture comes from the game
    records::add(records, ended("a", outcome, played, unsolvable));
    QCOMPARE(records.puzzles.at({QStringLiteral("a"), 4}).tally, tally);
    QCOMPARE(records.puzzles.at({QStringLiteral("a"), 4}).best.size(), bestKept);
    if (bestKept)
        QCOMPARE(records.puzzles.at({QStringLiteral("a"), 4}).best.constFirst().picture,
                 QStringLiteral("a"));
    QCOMPARE(records.puzzles.at({QStringLiteral("other"), 4}), other);
    Tally sum = tally;
    sum += Tally{1, 1, 0, 0};
    QCOMPARE(records::overallTally(records, 4), sum);
}

void TestRanking::overallTakesTheBestOfEveryPicture()
{
    // pictures a, b and c won twelve times each, in 3i + 1, 3i + 2 and 3i + 3 seconds
    Records records;
    for (int i = 0; i < 12; ++i) {
        for (const char *picture : {"a", "b", "c"}) {
            const int seconds = 3 * i + 1 + (picture[0] - 'a');
            records::add(records, ended(picture, Outcome::Won, win(picture, seconds, 1)));
        }
    }
    QStringList expected;
    for (int seconds = 1; seconds <= 10; ++seconds)
        expected
            << QStringLiteral("%1 %2s 1m +0").arg(QChar(u'a' + (seconds - 1) % 3)).arg(seconds);
    QCOMPARE(described(records::bestOverall(records, 4)), expected);
    QCOMPARE(records::overallTally(records, 4), (Tally{36, 36, 0, 0}));
    for (const char *picture : {"a", "b", "c"})
        QCOMPARE(records.puzzles.at({QString::fromLatin1(picture), 4}).best.size(), 10);
}

// Faster wins on 5 x 5 and 3 x 3 neither push a 4 x 4 win out nor show among the 4 x 4
// ones, on the same picture or on all of them; nor do their counts.
void TestRanking::eachSideIsRankedAndCountedOnItsOwn()
{
    Records records;
    for (int i = 0; i < 10; ++i)
        records::add(records, wonOnSide(4, "a", 100 + i));
    for (int i = 0; i < 12; ++i) {
        records::add(records, wonOnSide(5, "a", 1 + i));
        records::add(records, wonOnSide(3, "b", 50 + i));
    }
    records::add(records, ended("a", Outcome::GivenUp, {}, true, 5));

    const auto fourByFour = records::recordsOf(records, {QStringLiteral("a"), 4});
    QCOMPARE(fourByFour.best.size(), 10);
    QCOMPARE(fourByFour.best.constFirst().seconds, 100);
    QCOMPARE(fourByFour.tally, (Tally{10, 10, 0, 0}));
    for (const Win &w : fourByFour.best)
        QCOMPARE(w.side, 4);
    const auto fiveByFive = records::recordsOf(records, {QStringLiteral("a"), 5});
    QCOMPARE(fiveByFive.best.size(), 10);
    QCOMPARE(fiveByFive.best.constLast().seconds, 10);
    QCOMPARE(fiveByFive.best.constFirst().side, 5);
    QCOMPARE(fiveByFive.tally, (Tally{13, 12, 1, 1}));
    QCOMPARE(records::recordsOf(records, {QStringLiteral("b"), 4}), records::PictureRecords{});

    QCOMPARE(records::bestOverall(records, 4), fourByFour.best);
    QCOMPARE(records::overallTally(records, 4), fourByFour.tally);
    QCOMPARE(records::bestOverall(records, 5), fiveByFive.best);
    QCOMPARE(records::overallTally(records, 3), (Tally{12, 12, 0, 0}));
    QCOMPARE(records::bestOverall(records, 3).constFirst().picture, QStringLiteral("b"));
    QVERIFY(records::bestOverall(records, 6).isEmpty());
}

// The file could keep no such side: the game is not counted rather than spoiling it.
void TestRanking::gameOnAnImpossibleSideAddsNothing()
{
    for (const int side : {0, 2, 11}) {
        Records records;
        records::add(records, wonOnSide(side, "a", 10));
        records::add(records, ended("a", Outcome::GivenUp, {}, false, side));
        QVERIFY2(records.puzzles.empty(), qPrintable(QString::number(side)));
    }
    Records records;
    records::add(records, wonOnSide(10, "a", 10));
    records::add(records, wonOnSide(3, "a", 10));
    QCOMPARE(records.puzzles.size(), std::size_t(2));
}

void TestRanking::solveKeptAfterItsPuzzlesOthers_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("kept");
    QTest::newRow("won") << Outcome::Won << 4 << QString() << true;
    QTest::newRow("won on 10 x 10") << Outcome::Won << 10 << QString() << true;
    QTest::newRow("given up") << Outcome::GivenUp << 3 << QString() << true;
    QTest::newRow("completed by the strip") << Outcome::Completed << 4 << QString() << false;
    QTest::newRow("left by closing") << Outcome::Left << 4 << QString() << false;
    // a log the file would not read back is not kept, though the game counts
    QTest::newRow("a move off the board") << Outcome::Won << 4 << "off the board" << false;
    QTest::newRow("time going back") << Outcome::Won << 4 << "time going back" << false;
    QTest::newRow("deal repeats a tile") << Outcome::GivenUp << 4 << "deal" << false;
    QTest::newRow("won short of home") << Outcome::Won << 4 << "short" << false;
    QTest::newRow("given up short of home") << Outcome::GivenUp << 4 << "short" << true;
    QTest::newRow("logged on another side") << Outcome::Won << 5 << "side" << false;
}

void TestRanking::solveKeptAfterItsPuzzlesOthers()
{
    QFETCH(Outcome, outcome);
    QFETCH(int, side);
    QFETCH(QString, fault);
    QFETCH(bool, kept);
    game::SolveLog log = solvelogs::walkedBack(side, 20, 150, 3);
    if (fault == QLatin1String("off the board")) {
        // the last move brings the gap home to the corner: past it there is no tile
        log.moves.push_back({grid::Direction::Left, log.ms});
    } else if (fault == QLatin1String("time going back")) {
        log.moves[10].ms = log.moves[9].ms - 1;
    } else if (fault == QLatin1String("deal")) {
        log.deal[0] = log.deal[1];
    } else if (fault == QLatin1String("short")) {
        log.moves.pop_back();
    }
    game::SolveLog logged = log;
    if (fault == QLatin1String("side"))
        logged = solvelogs::walkedBack(4, 20, 150, 3);
    // the outcome decides how it ended, whatever the log said
    logged.end = outcome == Outcome::Won ? game::SolveEnd::GivenUp : game::SolveEnd::Solved;

    Records records;
    records::add(records, ended("a", Outcome::Won, win("a", 5, 20, 1), false, side));
    const int before = int(records.puzzles.at({QStringLiteral("a"), side}).solves.size());
    GameEnd game = ended("a", outcome,
                         outcome == Outcome::Won ? std::optional(win("a", 9, 20, 7)) : std::nullopt,
                         false, side);
    game.solve = logged;
    records::add(records, game);
    const auto &now = records.puzzles.at({QStringLiteral("a"), side});
    QCOMPARE(now.tally.started, 2);
    QCOMPARE(now.solves.size(), before + int(kept));
    if (!kept)
        return;
    const records::Solve &added = now.solves.constLast();
    QCOMPARE(added.log.side, side);
    QCOMPARE(added.log.moves, log.moves);
    QCOMPARE(added.log.deal, log.deal);
    QCOMPARE(added.log.end,
             outcome == Outcome::Won ? game::SolveEnd::Solved : game::SolveEnd::GivenUp);
    // a win's solve is dated as the win, to the second; a given-up one as it is added
    if (outcome == Outcome::Won)
        QCOMPARE(added.date, Day.addSecs(7 * 60));
    else
        QVERIFY(qAbs(added.date.secsTo(QDateTime::currentDateTimeUtc())) < 5);
    QCOMPARE(added.date.time().msec(), 0);
}

QTEST_APPLESS_MAIN(TestRanking)
#include "tst_ranking.moc"
