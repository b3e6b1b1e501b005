// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvemoves.h"
#include "game/solvenotation.h"

#include <QTest>

#include <array>

using game::LoggedMove;
using game::NotationFault;
using game::SolveEnd;
using game::SolveLog;
using grid::Direction;

Q_DECLARE_METATYPE(SolveLog)
Q_DECLARE_METATYPE(NotationFault)

namespace {

constexpr Direction U = Direction::Up, D = Direction::Down, L = Direction::Left,
                    R = Direction::Right;

SolveLog logOf(int side, std::vector<std::int16_t> deal, std::vector<LoggedMove> moves,
               std::int32_t ms, SolveEnd end)
{
    SolveLog log;
    log.side = side;
    log.deal = std::move(deal);
    log.moveCount = std::int32_t(moves.size());
    log.moves = std::move(moves);
    log.ms = ms;
    log.end = end;
    return log;
}

// The standard board two moves from home, which L then U make: the gap on the third row's
// third cell, tile 10 beside it and tile 11 below that.
std::vector<std::int16_t> fourByFourDeal()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 10, 12, 13, 14, 11};
}

std::vector<Direction> directionsOf(const SolveLog &log)
{
    std::vector<Direction> directions;
    for (const LoggedMove &move : log.moves)
        directions.push_back(move.direction);
    return directions;
}

} // namespace

// One line of text for a solve, both ways, and every way a line can be wrong.
class TestSolveNotation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The exact line of a solve: the side, the deal by the numbers the tiles show with the
    // gap as 0, the way each tile moved, the seconds to the millisecond.
    void format_data()
    {
        QTest::addColumn<SolveLog>("log");
        QTest::addColumn<QString>("line");
        QTest::newRow("3x3, one move")
            << logOf(3, {0, 1, 2, 3, 4, 5, 6, 8, 7}, {{L, 0}}, 250, SolveEnd::Solved)
            << QStringLiteral("3x3 1,2,3/4,5,6/7,0,8 L 0.250");
        QTest::newRow("4x4, back home")
            << logOf(4, fourByFourDeal(), {{L, 0}, {U, 400}}, 61007, SolveEnd::Solved)
            << QStringLiteral("4x4 1,2,3,4/5,6,7,8/9,10,0,11/13,14,15,12 LU 61.007");
        QTest::newRow("given up before a move")
            << logOf(4, fourByFourDeal(), {}, 5000, SolveEnd::GivenUp)
            << QStringLiteral("4x4 1,2,3,4/5,6,7,8/9,10,0,11/13,14,15,12 - 5.000");
    }
    void format()
    {
        QFETCH(SolveLog, log);
        QFETCH(QString, line);
        QCOMPARE(game::formatSolve(log), line);
    }

    // A solve's line read back gives the same side, deal, moves, time and end, on every
    // side of board; a line with no times of its own spreads the moves over the time.
    void roundTrip_data()
    {
        QTest::addColumn<SolveLog>("log");
        QTest::newRow("3x3") << logOf(3, {0, 1, 2, 3, 4, 5, 6, 8, 7}, {{L, 0}}, 250,
                                      SolveEnd::Solved);
        QTest::newRow("4x4 given up")
            << logOf(4, fourByFourDeal(), {{L, 0}, {R, 10}, {D, 20}}, 999, SolveEnd::GivenUp);
        QTest::newRow("4x4 solved")
            << logOf(4, fourByFourDeal(), {{L, 0}, {U, 10}}, 10, SolveEnd::Solved);
        std::vector<std::int16_t> tenByTen(100);
        for (std::int16_t t = 0; t < 100; ++t)
            tenByTen[std::size_t(t)] = t;
        std::swap(tenByTen[99], tenByTen[98]);
        std::swap(tenByTen[98], tenByTen[88]);
        QTest::newRow("10x10, tiles of two digits")
            << logOf(10, tenByTen, {{U, 0}, {L, 700}}, 700, SolveEnd::Solved);
    }
    void roundTrip()
    {
        QFETCH(SolveLog, log);
        const game::ParsedSolve parsed = game::parseSolve(game::formatSolve(log));
        QVERIFY(parsed.log);
        QCOMPARE(parsed.log->side, log.side);
        QCOMPARE(parsed.log->deal, log.deal);
        QCOMPARE(directionsOf(*parsed.log), directionsOf(log));
        QCOMPARE(parsed.log->ms, log.ms);
        QCOMPARE(parsed.log->end, log.end);
        QCOMPARE(parsed.log->moveCount, std::int32_t(log.moves.size()));
        QCOMPARE(parsed.log->moves.front().ms, 0);
        QCOMPARE(parsed.log->moves.back().ms, log.moves.size() > 1 ? log.ms : 0);
    }

    // What a line may also be: a count after a letter, spaces, tabs and a line break around
    // it, a time with fewer decimals or none; the moves spread evenly over the time.
    void readsVariants_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("ms");
        const QString deal = QStringLiteral("1,2,3,4/5,6,7,8/9,10,11,12/13,14,15,0");
        QTest::newRow("counts") << QStringLiteral("4x4 %1 D3U2R1L 3").arg(deal)
                                << QStringLiteral("DDDUURL") << 3000;
        QTest::newRow("white space")
            << QStringLiteral("  4x4\t%1   RL 1.5\n").arg(deal) << QStringLiteral("RL") << 1500;
        QTest::newRow("two decimals")
            << QStringLiteral("4x4 %1 DU 0.03").arg(deal) << QStringLiteral("DU") << 30;
    }
    void readsVariants()
    {
        QFETCH(QString, line);
        QFETCH(QString, moves);
        QFETCH(int, ms);
        const game::ParsedSolve parsed = game::parseSolve(line);
        QVERIFY(parsed.log);
        QCOMPARE(parsed.log->ms, ms);
        QString letters;
        for (const LoggedMove &move : parsed.log->moves)
            letters += QStringLiteral("LRUD").at(int(move.direction));
        QCOMPARE(letters, moves);
        const auto last = qsizetype(moves.size() - 1);
        for (qsizetype i = 0; i <= last; ++i)
            QCOMPARE(parsed.log->moves[std::size_t(i)].ms, std::int32_t(ms * i / last));
        // RL and DU bring the gap back home; the counted moves leave it a row up
        QCOMPARE(parsed.log->end, moves == u"DDDUURL" ? SolveEnd::GivenUp : SolveEnd::Solved);
    }

    // Every way a line can hold no solve, each with its own fault.
    void faults_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<NotationFault>("fault");
        QTest::addColumn<int>("move");
        const QString deal = QStringLiteral("1,2,3/4,5,6/7,0,8");
        const auto row = [&](const char *name, const QString &line, NotationFault fault,
                             int move = 0) { QTest::newRow(name) << line << fault << move; };
        row("empty", QString(), NotationFault::Fields);
        row("three fields", QStringLiteral("3x3 %1 L").arg(deal), NotationFault::Fields);
        row("five fields", QStringLiteral("3x3 %1 L 1 2").arg(deal), NotationFault::Fields);
        row("two lines", QStringLiteral("3x3 %1\nL 1").arg(deal), NotationFault::Fields);
        row("side 2", QStringLiteral("2x2 1,2/3,0 L 1"), NotationFault::Size);
        row("side 11", QStringLiteral("11x11 %1 L 1").arg(deal), NotationFault::Size);
        row("not square", QStringLiteral("3x4 %1 L 1").arg(deal), NotationFault::Size);
        row("no cross", QStringLiteral("33 %1 L 1").arg(deal), NotationFault::Size);
        row("leading zero", QStringLiteral("03x03 %1 L 1").arg(deal), NotationFault::Size);
        row("tile twice", QStringLiteral("3x3 1,2,3/4,5,6/7,7,0 L 1"), NotationFault::Deal);
        row("tile too big", QStringLiteral("3x3 1,2,3/4,5,6/7,9,0 L 1"), NotationFault::Deal);
        row("short row", QStringLiteral("3x3 1,2,3/4,5,6/7,8 L 1"), NotationFault::Deal);
        row("extra row", QStringLiteral("3x3 %1/1,2,3 L 1").arg(deal), NotationFault::Deal);
        row("sign", QStringLiteral("3x3 1,2,3/4,5,6/7,+8,0 L 1"), NotationFault::Deal);
        row("4x4 deal on 3x3", QStringLiteral("3x3 1,2,3,4/5,6,7,8/9,10,11,12/13,14,15,0 L 1"),
            NotationFault::Deal);
        row("lower case", QStringLiteral("3x3 %1 l 1").arg(deal), NotationFault::Moves);
        row("other letter", QStringLiteral("3x3 %1 LX 1").arg(deal), NotationFault::Moves);
        row("count first", QStringLiteral("3x3 %1 2L 1").arg(deal), NotationFault::Moves);
        row("count 0", QStringLiteral("3x3 %1 L0 1").arg(deal), NotationFault::Moves);
        row("time sign", QStringLiteral("3x3 %1 L -1").arg(deal), NotationFault::Time);
        row("four decimals", QStringLiteral("3x3 %1 L 1.0005").arg(deal), NotationFault::Time);
        row("bare point", QStringLiteral("3x3 %1 L 1.").arg(deal), NotationFault::Time);
        row("over 24 days", QStringLiteral("3x3 %1 L 2147484").arg(deal), NotationFault::Time);
        row("time unit", QStringLiteral("3x3 %1 L 1s").arg(deal), NotationFault::Time);
        // the gap is beside the bottom edge's middle: nothing below it to slide up
        row("first move", QStringLiteral("3x3 %1 U 1").arg(deal), NotationFault::IllegalMove, 0);
        row("fourth move", QStringLiteral("3x3 %1 RLLL 1").arg(deal), NotationFault::IllegalMove,
            3);
        row("counted move", QStringLiteral("3x3 %1 L2 1").arg(deal), NotationFault::IllegalMove, 1);
        row("too many moves", QStringLiteral("3x3 %1 LR50000LR50000 1").arg(deal),
            NotationFault::TooLong);
        row("too long", QStringLiteral("3x3 %1 %2 1").arg(deal, QString(game::MaxLineLength, u'L')),
            NotationFault::TooLong);
    }
    void faults()
    {
        QFETCH(QString, line);
        QFETCH(NotationFault, fault);
        QFETCH(int, move);
        const game::ParsedSolve parsed = game::parseSolve(line);
        QVERIFY(!parsed.log);
        QCOMPARE(parsed.fault, fault);
        QCOMPARE(parsed.move, std::size_t(move));
    }

    // The longest solve on the largest board, every letter written out as the game writes
    // it, is read back whole.
    void longestSolve()
    {
        std::vector<std::int16_t> home(100);
        for (std::int16_t t = 0; t < 100; ++t)
            home[std::size_t(t)] = t;
        // the gap round the board's edge and back to its corner, again and again
        std::vector<LoggedMove> moves;
        for (std::size_t i = 0; moves.size() < game::MaxMoves; ++i)
            moves.push_back({std::array{D, R, U, L}[i / 9 % 4], std::int32_t(i)});
        const SolveLog log =
            logOf(10, home, moves, std::int32_t(moves.size() - 1), SolveEnd::GivenUp);
        const game::ParsedSolve parsed = game::parseSolve(game::formatSolve(log));
        QVERIFY(parsed.log);
        QCOMPARE(directionsOf(*parsed.log), directionsOf(log));
        QCOMPARE(parsed.log->end, SolveEnd::GivenUp);
    }

    // The longest line allowed is read (spaces fill it out); one character more is refused.
    void lineBound()
    {
        const QString head = QStringLiteral("3x3 1,2,3/4,5,6/7,0,8 ");
        QString moves;
        for (int i = 0; i < 1000; ++i)
            moves += QStringLiteral("LR");
        QString line = head + moves + QStringLiteral(" 1");
        line += QString(game::MaxLineLength - line.size(), u' ');
        QCOMPARE(line.size(), game::MaxLineLength);
        QVERIFY(game::parseSolve(line).log);
        QCOMPARE(game::parseSolve(line + u' ').fault, NotationFault::TooLong);
    }
};

QTEST_MAIN(TestSolveNotation)
#include "tst_solvenotation.moc"
