// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of kept solves as tables: what an average sets aside, given-up and
// helped solves in averages, personal bests, tiles per second and moves over the
// shortest, and the solves of all pictures in order.
#include "records/statistics.h"

#include <QTest>

using records::Average;
using records::CountedTime;
using records::Solve;

namespace {

// Builds solves from short scripts and compares the figures taken from them with expected text,
// numbers or positions. Each word of a script becomes a solve one minute after the one before,
// counted from this fixed UTC time, so script order is date order. Helped solves drop out when the
// counted times are made, while given-up ones stay in and can turn an average into a dnf. Current
// and best averages are checked twice, straight from the counted times and through the full
// statistics, which must agree. The last test looks solves up by side and by picture.
const QDateTime Day = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);

// A solve of the script's notation: "12.5" solved in 12.5 s, "dnf" given up, a trailing
// "h" helped by Hint, "u" by Undo.
Solve solve(const QString &text, int minutesLater = 0, int moves = 50)
{
    Solve made;
    made.date = Day.addSecs(60 * minutesLater);
    QString figure = text;
    // The helper letter comes off first, so the rest is read like any other figure: "dnfh" becomes
    // a given-up solve that is also helped. One letter at most is taken off, so a word cannot
    // carry both.
    if (figure.endsWith(u'h')) {
        made.log.hintUsed = true;
        figure.chop(1);
    } else if (figure.endsWith(u'u')) {
        made.log.undoUsed = true;
        figure.chop(1);
    }
    if (figure == u"dnf") {
        made.log.end = game::SolveEnd::GivenUp;
        // A given-up solve still has a time, and its 99 s lie below the 100 s solve in one of the
        // average rows. That row fails if solves are ranked by time alone.
        made.log.ms = 99000;
    } else {
        // Rounded, not cut: 1.001 has no exact binary form, and 1000 times it may fall just under
        // 1001, which a plain cast would make 1000 ms.
        made.log.ms = qRound(figure.toDouble() * 1000);
    }
    made.log.moveCount = moves;
    return made;
}

std::vector<Solve> solves(const QString &script)
{
    std::vector<Solve> made;
    int minute = 0;
    for (const QString &text : script.split(u' ', Qt::SkipEmptyParts))
        made.push_back(solve(text, minute++));
    return made;
}

std::vector<const Solve *> pointers(const std::vector<Solve> &kept)
{
    // The result borrows from kept, which must outlive it and must not grow meanwhile, as a vector
    // that reallocates moves its elements.
    std::vector<const Solve *> all;
    for (const Solve &s : kept)
        all.push_back(&s);
    return all;
}

// "dnf", "-" for none, or the milliseconds to one decimal.
QString shown(const std::optional<Average> &average)
{
    if (!average)
        return QStringLiteral("-");
    return average->dnf ? QStringLiteral("dnf") : QString::number(average->ms, 'f', 1);
}

// n solves of 1, 2, ..., n seconds.
QString ascending(int n)
{
    QStringList all;
    for (int i = 1; i <= n; ++i)
        all << QString::number(i);
    return all.join(u' ');
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setAside_data();
    void setAside();
    void average_data();
    void average();
    void currentAndBest_data();
    void currentAndBest();
    void personalBests_data();
    void personalBests();
    void figuresOfASolve_data();
    void figuresOfASolve();
    void solvesOfEveryPictureInOrder();
};

void TestStatistics::setAside_data()
{
    // The rows fit a twentieth of n, rounded up, for each end: 21 / 20 = 1.05 gives 2, while 100 /
    // 20 gives exactly 5. The neighbours 20 and 21, and 100 and 101, catch a step that comes one
    // too early or late.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("aside");
    QTest::newRow("ao5: at least one") << 5 << 1;
    QTest::newRow("ao12: 0.6 rounds up") << 12 << 1;
    QTest::newRow("20: exactly one") << 20 << 1;
    QTest::newRow("21: 1.05 rounds up") << 21 << 2;
    QTest::newRow("ao50: 2.5 rounds up") << 50 << 3;
    QTest::newRow("ao100: exactly five") << 100 << 5;
    QTest::newRow("101") << 101 << 6;
    QTest::newRow("3") << 3 << 1;
}

void TestStatistics::setAside()
{
    QFETCH(int, n);
    QFETCH(int, aside);
    QCOMPARE(records::setAsideEachEnd(n), aside);
}

// One average of all the solves given, helped ones left out before it is taken.
void TestStatistics::average_data()
{
    // The whole script is one average, so its length decides how many are set aside. Of 10 2 5 6 7
    // the 2 and the 10 go, and (5 + 6 + 7) / 3 = 6 s.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("average");
    QTest::newRow("ao5: best and worst set aside") << "10 2 5 6 7"
                                                   << "6000.0";
    QTest::newRow("ao5: order does not matter") << "7 6 5 2 10"
                                                << "6000.0";
    QTest::newRow("ao5: equal times") << "4 4 4 4 4"
                                      << "4000.0";
    QTest::newRow("ao5: one given up is the worst, set aside") << "1 2 dnf 3 4"
                                                               << "3000.0";
    // A given-up solve ranks behind every finished one, so 1 and dnf go and (2 + 3 + 100) / 3 = 35
    // s. By time alone the 100 s would go instead, and the dnf would stay in and spoil the
    // average.
    QTest::newRow("ao5: a given-up one is set aside before the slowest time") << "1 2 dnf 3 100"
                                                                              << "35000.0";
    QTest::newRow("ao5: two given up") << "1 2 dnf 3 dnf"
                                       << "dnf";
    QTest::newRow("ao5: all given up") << "dnf dnf dnf dnf dnf"
                                       << "dnf";
    QTest::newRow("ao12: one of each end") << "1 2 3 4 5 6 7 8 9 10 11 50"
                                           << "6500.0";
    QTest::newRow("ao12: one given up") << "1 2 3 4 5 6 7 8 9 10 11 dnf"
                                        << "6500.0";
    QTest::newRow("ao12: two given up") << "1 2 dnf 4 5 6 7 8 9 10 11 dnf"
                                        << "dnf";
    // 50: three set aside at each end, the mean of 4 ... 47
    QTest::newRow("ao50: three of each end") << ascending(50) << "25500.0";
    QTest::newRow("ao50: three given up")
        << ascending(47) + QStringLiteral(" dnf dnf dnf") << "25500.0";
    // 48 goes with the two given up, which leaves 4 ... 47 again.
    QTest::newRow("ao50: two given up, one slow one set aside")
        << ascending(48) + QStringLiteral(" dnf dnf") << "25500.0";
    QTest::newRow("ao50: four given up")
        << ascending(46) + QStringLiteral(" dnf dnf dnf dnf") << "dnf";
    QTest::newRow("ao100: five of each end") << ascending(100) << "50500.0";
    QTest::newRow("ao100: six given up")
        << ascending(94) + QStringLiteral(" dnf dnf dnf dnf dnf dnf") << "dnf";
    // 1.001 and 1.004 go; 1002 + 1002 + 1003 = 3007, and a third of that is 1002.33. Whole-number
    // division would show 1002.0.
    QTest::newRow("fractions of a millisecond kept") << "1.001 1.002 1.002 1.003 1.004"
                                                     << "1002.3";
}

void TestStatistics::average()
{
    QFETCH(QString, script);
    QFETCH(QString, average);
    const std::vector<Solve> kept = solves(script);
    const std::vector<CountedTime> times = records::countedTimes(pointers(kept));
    QCOMPARE(shown(records::averageOf(times)), average);
}

// The averages of every size over a run of solves, the current and the best.
void TestStatistics::currentAndBest_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("best");
    QTest::newRow("four solves: no ao5") << "1 2 3 4" << 5 << "-"
                                         << "-";
    QTest::newRow("five solves") << "1 2 3 4 5" << 5 << "3000.0"
                                 << "3000.0";
    // the last five are 3 4 5 6 20 (5000); the first five 9 1 2 3 4 (3000)
    QTest::newRow("best is an earlier run") << "9 1 2 3 4 5 6 20" << 5 << "5000.0"
                                            << "3000.0";
    // 7, 6, 4.33 and 3.33 seconds: the last run is the best
    QTest::newRow("the latest run is best") << "9 8 7 6 5 1 2 3" << 5 << "3333.3"
                                            << "3333.3";
    QTest::newRow("current did not finish, an earlier did") << "1 2 3 4 5 dnf 6 dnf" << 5 << "dnf"
                                                            << "3000.0";
    QTest::newRow("every run did not finish") << "dnf 1 dnf 2 dnf 3" << 5 << "dnf"
                                              << "dnf";
    // The first run holds two given-up solves and is dnf. The next, dnf 1 1 1 50, keeps 1, 1 and
    // 50: 52 / 3 = 17.33 s. The last, 1 1 50 50 50, keeps 1, 50 and 50: 101 / 3 = 33.67 s. A dnf
    // must not win as the best.
    QTest::newRow("a finished average beats a faster-looking dnf")
        << "dnf dnf 1 1 1 50 50 50" << 5 << "33666.7"
        << "17333.3";
    // helped solves are out of the run entirely: the five counted are 1 2 3 4 5
    QTest::newRow("helped solves left out") << "1 2 0.1h 3 0.1u 4 dnfh 5" << 5 << "3000.0"
                                            << "3000.0";
    QTest::newRow("helped solves do not make an ao5") << "1 2 3 4 1h" << 5 << "-"
                                                      << "-";
    QTest::newRow("ao12 of eleven") << ascending(11) << 12 << "-"
                                    << "-";
    // Two runs fit: 1 ... 12 keeps 2 ... 11, a mean of 6.5 s, and 2 ... 13 keeps 3 ... 12, a mean
    // of 7.5 s.
    QTest::newRow("ao12 of thirteen") << ascending(13) << 12 << "7500.0"
                                      << "6500.0";
    QTest::newRow("ao100 of ninety-nine") << ascending(99) << 100 << "-"
                                          << "-";
}

void TestStatistics::currentAndBest()
{
    QFETCH(QString, script);
    QFETCH(int, n);
    QFETCH(QString, current);
    QFETCH(QString, best);
    const std::vector<Solve> kept = solves(script);
    const std::vector<CountedTime> times = records::countedTimes(pointers(kept));
    QCOMPARE(shown(records::currentAverage(times, n)), current);
    QCOMPARE(shown(records::bestAverage(times, n)), best);
    const records::Statistics statistics = records::statisticsOf(pointers(kept));
    // The averages stand in the order of AverageSizes, so the position of n there is also its
    // index in them. The check against cend() has to come before that index is used, or an
    // unlisted size would read past the end.
    const auto size = std::find(records::AverageSizes.cbegin(), records::AverageSizes.cend(), n);
    QVERIFY(size != records::AverageSizes.cend());
    const records::AverageFigures &figures =
        statistics.averages[std::size_t(size - records::AverageSizes.cbegin())];
    QCOMPARE(figures.size, n);
    QCOMPARE(shown(figures.current), current);
    QCOMPARE(shown(figures.best), best);
}

// Each best as the position of its solve: time, moves and milliseconds per solve.
void TestStatistics::personalBests_data()
{
    QTest::addColumn<QList<QList<int>>>("kept"); // ms, moves, helped, given up
    QTest::addColumn<int>("fastest");
    QTest::addColumn<int>("fewestMoves");
    QTest::addColumn<int>("bestTps");
    QTest::newRow("none") << QList<QList<int>>{} << -1 << -1 << -1;
    QTest::newRow("one of each") << QList<QList<int>>{{10000, 60, 0, 0},
                                                      {8000, 80, 0, 0},
                                                      {20000, 40, 0, 0},
                                                      {9000, 100, 0, 0}} // tps: 6, 10, 2, 11.1
                                 << 1 << 2 << 3;
    // By figures alone the other two would win: 30 moves in 1 s is 30 tiles per second and 20 in
    // 0.5 s is 40, against 6 for the first.
    QTest::newRow("helped and given-up solves are no bests")
        << QList<QList<int>>{{10000, 60, 0, 0}, {1000, 30, 1, 0}, {500, 20, 0, 1}} << 0 << 0 << 0;
    QTest::newRow("only helped ones") << QList<QList<int>>{{1000, 30, 1, 0}} << -1 << -1 << -1;
    // All three have 50 moves, so the shorter time rules out position 0. Positions 1 and 2 differ
    // in nothing but their date, and the earlier one wins.
    QTest::newRow("ties: the earlier, fewest moves by time")
        << QList<QList<int>>{{5000, 50, 0, 0}, {4000, 50, 0, 0}, {4000, 50, 0, 0}} << 1 << 1 << 1;
    // A time of 0 still counts as the fastest, but no rate can be divided out of it, so the second
    // solve's 10 / 2 = 5 is the best.
    QTest::newRow("a solve without time has no tps")
        << QList<QList<int>>{{0, 1, 0, 0}, {2000, 10, 0, 0}} << 0 << 0 << 1;
    QTest::newRow("no solve with time") << QList<QList<int>>{{0, 1, 0, 0}} << 0 << 0 << -1;
}

void TestStatistics::personalBests()
{
    QFETCH(QList<QList<int>>, kept);
    QFETCH(int, fastest);
    QFETCH(int, fewestMoves);
    QFETCH(int, bestTps);
    std::vector<Solve> made;
    for (const QList<int> &figures : kept) {
        // The "0" is a filler, as time, help and end are set below. The minute grows with the
        // position, so the earlier of two tied solves is also the one listed first.
        Solve s = solve(QStringLiteral("0"), int(made.size()), figures[1]);
        s.log.ms = figures[0];
        s.log.hintUsed = figures[2];
        s.log.end = figures[3] ? game::SolveEnd::GivenUp : game::SolveEnd::Solved;
        made.push_back(s);
    }
    const records::Statistics statistics = records::statisticsOf(pointers(made));
    const auto position = [](std::optional<std::size_t> p) { return p ? int(*p) : -1; };
    QCOMPARE(position(statistics.fastest), fastest);
    QCOMPARE(position(statistics.fewestMoves), fewestMoves);
    QCOMPARE(position(statistics.bestTps), bestTps);
}

void TestStatistics::figuresOfASolve_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("shortest"); // -1: not known
    QTest::addColumn<bool>("givenUp");
    QTest::addColumn<double>("tps"); // -1: none
    QTest::addColumn<int>("over");   // -1: none
    QTest::newRow("4 x 4 solve") << 12500 << 100 << 52 << false << 8.0 << 48;
    QTest::newRow("shortest solve") << 3000 << 52 << 52 << false << 52 / 3.0 << 0;
    QTest::newRow("shortest not known") << 2000 << 10 << -1 << false << 5.0 << -1;
    QTest::newRow("no time") << 0 << 1 << 1 << false << -1.0 << 0;
    // The rate is given even for an unfinished solve, 10 / 4 = 2.5, but the difference 10 - 30 =
    // -20 is not reported as moves over.
    QTest::newRow("given up: no moves over") << 4000 << 10 << 30 << true << 2.5 << -1;
}

void TestStatistics::figuresOfASolve()
{
    QFETCH(int, ms);
    QFETCH(int, moves);
    QFETCH(int, shortest);
    QFETCH(bool, givenUp);
    QFETCH(double, tps);
    QFETCH(int, over);
    game::SolveLog log;
    log.ms = ms;
    log.moveCount = moves;
    if (shortest >= 0)
        log.shortest = shortest;
    log.end = givenUp ? game::SolveEnd::GivenUp : game::SolveEnd::Solved;
    QCOMPARE(records::tilesPerSecond(log).value_or(-1), tps);
    QCOMPARE(records::movesOverShortest(log).value_or(-1), over);
}

// All pictures of a side: every picture's solves merged by date, other sides left out.
void TestStatistics::solvesOfEveryPictureInOrder()
{
    records::Records kept;
    // All three references are taken before the lists are filled, so puzzles must be a container
    // whose elements stay where they are when others are inserted.
    auto &a = kept.puzzles[{QStringLiteral("a"), 4}].solves;
    auto &b = kept.puzzles[{QStringLiteral("b"), 4}].solves;
    auto &c = kept.puzzles[{QStringLiteral("c"), 5}].solves;
    // The dates interleave: minutes 0, 2 and 4 here, 1, 3 and 4 in b. Only 5 and 6 share a date,
    // and the expected order puts the solve of picture "a" before that of "b".
    a << solve(QStringLiteral("1"), 0) << solve(QStringLiteral("3"), 2)
      << solve(QStringLiteral("5"), 4);
    b << solve(QStringLiteral("2"), 1) << solve(QStringLiteral("4"), 3)
      << solve(QStringLiteral("6"), 4);
    c << solve(QStringLiteral("7"), 2);
    QStringList order;
    for (const Solve *s : records::solvesOnSide(kept, 4))
        order << QString::number(s->log.ms / 1000);
    QCOMPARE(order, QStringList({"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(records::solvesOnSide(kept, 5).size(), std::size_t(1));
    QCOMPARE(records::solvesOnSide(kept, 3).size(), std::size_t(0));
    QCOMPARE(records::solvesOf(kept, {QStringLiteral("b"), 4}).size(), std::size_t(3));
    QCOMPARE(records::solvesOf(kept, {QStringLiteral("b"), 4}).front()->log.ms, 2000);
    // Both parts of the key have to match: "b" has solves at side 4 and "c" at side 5, yet this
    // pair has none.
    QVERIFY(records::solvesOf(kept, {QStringLiteral("b"), 5}).empty());
}

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
