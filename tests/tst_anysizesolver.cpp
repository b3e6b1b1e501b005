// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvability.h"
#include "game/solver/anysize.h"
#include "game/solver/largesolver.h"
#include "game/solver/manhattanbound.h"
#include "game/solver/threebythreetable.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

using board::Board;

Q_DECLARE_METATYPE(Board)

namespace {

const QString Tables = QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES);

bool replaysHome(const Board &b, const std::vector<int> &clicks)
{
    const auto end = board::afterClicks(b, clicks);
    return end && board::isSolved(*end);
}

// Solvable deals of one side, the same on every run.
std::vector<Board> deals(int side, int count)
{
    std::mt19937 engine(unsigned(1000 + side));
    std::vector<Board> boards;
    while (int(boards.size()) < count) {
        Board b = board::homeOrder(grid::SquareGrid(side));
        std::shuffle(b.begin(), b.end(), engine);
        if (game::isSolvable(b))
            boards.push_back(b);
    }
    return boards;
}

// Every 3 x 3 position's distance from home by a plain search over whole boards, with
// its own notion of a slide (the gap's cell and its four neighbours by arithmetic).
const std::map<std::vector<std::int16_t>, int> &plainDistances()
{
    static const std::map<std::vector<std::int16_t>, int> distances = [] {
        std::map<std::vector<std::int16_t>, int> seen;
        const std::vector<std::int16_t> home = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        seen[home] = 0;
        std::deque<std::vector<std::int16_t>> queue{home};
        while (!queue.empty()) {
            const auto cells = queue.front();
            queue.pop_front();
            const int gap = int(std::find(cells.begin(), cells.end(), 8) - cells.begin());
            for (const int step : {-3, -1, 1, 3}) {
                const int to = gap + step;
                if (to < 0 || to >= 9 || (std::abs(step) == 1 && to / 3 != gap / 3))
                    continue;
                auto next = cells;
                std::swap(next[std::size_t(gap)], next[std::size_t(to)]);
                if (seen.emplace(next, seen[cells] + 1).second)
                    queue.push_back(next);
            }
        }
        return seen;
    }();
    return distances;
}

Board boardOf(const std::vector<std::int16_t> &cells)
{
    Board b(grid::SquareGrid(3));
    std::copy(cells.begin(), cells.end(), b.begin());
    return b;
}

// Whether some click slides back the tile the click before it slid.
bool undoesAMove(const Board &deal, const std::vector<int> &clicks)
{
    const int gap = int(std::find(deal.begin(), deal.end(), deal.grid().gapTile()) - deal.begin());
    for (std::size_t k = 1; k < clicks.size(); ++k) {
        if (clicks[k] == (k < 2 ? gap : clicks[k - 2]))
            return true;
    }
    return false;
}

// Two tiles (not the gap) exchanged: a board sliding cannot solve.
Board unsolvable(int side)
{
    Board b = deals(side, 1).front();
    const auto [a, c] = game::tilesToSwap(b);
    std::swap(*std::find(b.begin(), b.end(), a), *std::find(b.begin(), b.end(), c));
    return b;
}

} // namespace

class TestAnySizeSolver : public QObject {
    Q_OBJECT

private slots:
    void threeByThreeTableIsTheShortestDistance()
    {
        const auto &plain = plainDistances();
        QCOMPARE(plain.size(), solver::ThreeByThreeTable::Positions);
        const solver::ThreeByThreeTable table;
        int checked = 0;
        int longest = 0;
        for (auto it = plain.begin(); it != plain.end(); ++it) {
            longest = std::max(longest, it->second);
            if (checked++ % 37 != 0 && it->second != 31)
                continue;
            QCOMPARE(table.distance(boardOf(it->first)), std::optional<int>(it->second));
        }
        QCOMPARE(longest, 31); // the 8-puzzle's two hardest positions
    }

    // Every hint on the way is shortest: each board along a solution is asked afresh.
    void threeByThreeHintsAreExact()
    {
        solver::AnySizeSolver anySize(Tables);
        const auto &plain = plainDistances();
        for (const Board &deal : deals(3, 60)) {
            const auto solution = anySize.solve(deal);
            QVERIFY(solution && solution->exact);
            const int shortest = plain.at(std::vector<std::int16_t>(deal.begin(), deal.end()));
            QCOMPARE(int(solution->clicks.size()), shortest);
            QVERIFY(replaysHome(deal, solution->clicks));
            Board b = deal;
            for (std::size_t k = 0; k < solution->clicks.size(); ++k) {
                const auto hint = anySize.solve(b);
                QVERIFY(hint);
                QCOMPARE(int(hint->clicks.size()), shortest - int(k));
                b = *board::afterClicks(b, std::vector<int>{hint->clicks.front()});
            }
            QVERIFY(board::isSolved(b));
        }
    }

    void everySideWins_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("exact");
        QTest::newRow("3x3") << 3 << 100 << true;
        QTest::newRow("4x4") << 4 << 10 << true;
        for (int side = 5; side <= grid::SquareGrid::MaxSide; ++side)
            QTest::addRow("%dx%d", side, side) << side << (side < 8 ? 20 : 8) << false;
    }

    // Each deal's solution replayed with the board's own rules ends at home, is no
    // shorter than the bound allows, and never slides a tile straight back.
    void everySideWins()
    {
        QFETCH(int, side);
        QFETCH(int, count);
        QFETCH(bool, exact);
        solver::AnySizeSolver anySize(Tables);
        for (const Board &deal : deals(side, count)) {
            const auto solution = anySize.solve(deal);
            QVERIFY(solution);
            QCOMPARE(solution->exact, exact);
            QVERIFY(replaysHome(deal, solution->clicks));
            QVERIFY(int(solution->clicks.size()) >= solver::manhattanConflictBound(deal));
            QVERIFY(!undoesAMove(deal, solution->clicks));
        }
    }

    void reductionLeavesOnlyTheCorner_data()
    {
        QTest::addColumn<int>("side");
        for (int side = 5; side <= grid::SquareGrid::MaxSide; ++side)
            QTest::addRow("%dx%d", side, side) << side;
    }

    // Every tile outside the bottom-right 4 x 4 home, and every move inside the board.
    void reductionLeavesOnlyTheCorner()
    {
        QFETCH(int, side);
        for (const Board &deal : deals(side, 5)) {
            const auto reduction = solver::reduceToCorner(deal);
            QVERIFY(reduction);
            const auto reduced = board::afterClicks(deal, reduction->clicks);
            QVERIFY(reduced);
            const grid::SquareGrid &grid = deal.grid();
            for (int p = 0; p < grid.cellCount(); ++p) {
                if (grid.rowOf(p) < side - 4 || grid.columnOf(p) < side - 4)
                    QCOMPARE((*reduced)[std::size_t(p)], std::int16_t(p));
            }
        }
    }

    void cancelledSearchAnswersNothing_data()
    {
        QTest::addColumn<int>("side");
        for (int side = 5; side <= grid::SquareGrid::MaxSide; ++side)
            QTest::addRow("%dx%d", side, side) << side;
    }

    // The flag set before the search: it gives up at its first look at the flag.
    void cancelledSearchAnswersNothing()
    {
        QFETCH(int, side);
        const std::atomic<bool> cancel{true};
        const Board deal = deals(side, 1).front();
        QVERIFY(!solver::reduceToCorner(deal, &cancel));
        solver::AnySizeSolver anySize(Tables);
        QVERIFY(!anySize.solve(deal, &cancel));
        QVERIFY(anySize.solve(deal)); // and nothing is left behind that stops the next
    }

    void unsolvableBoardIsRefused_data()
    {
        QTest::addColumn<int>("side");
        for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side)
            QTest::addRow("%dx%d", side, side) << side;
    }

    void unsolvableBoardIsRefused()
    {
        QFETCH(int, side);
        const Board b = unsolvable(side);
        QVERIFY(!game::isSolvable(b));
        solver::AnySizeSolver anySize(Tables);
        QVERIFY(!anySize.solve(b));
        if (side == 3)
            QVERIFY(!solver::ThreeByThreeTable().solve(b));
        if (side >= 5)
            QVERIFY(!solver::reduceToCorner(b));
    }

    // Each solver refuses the sides it is not for rather than misreading the board.
    void solversRefuseOtherSides()
    {
        const solver::ThreeByThreeTable table;
        QVERIFY(!table.distance(deals(4, 1).front()));
        QVERIFY(!solver::reduceToCorner(deals(4, 1).front()));
        QVERIFY(!solver::reduceToCorner(deals(3, 1).front()));
    }

    void bound_data()
    {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("bound");
        QTest::newRow("home") << board::homeOrder(grid::SquareGrid(7)) << 0;
        // one slide from home: the tile one cell away
        QTest::newRow("one slide") << Board{0, 1, 2, 3, 4, 8, 6, 7, 5} << 1;
        // a row's two tiles swapped: two cells of distance, one must leave the row
        QTest::newRow("row conflict") << Board{1, 0, 2, 3, 4, 5, 6, 7, 8} << 4;
        // a column's two tiles swapped
        QTest::newRow("column conflict") << Board{3, 1, 2, 0, 4, 5, 6, 7, 8} << 4;
        // a row reversed: all but one of its three must leave it
        QTest::newRow("reversed row") << Board{2, 1, 0, 3, 4, 5, 6, 7, 8} << 4 + 4;
        // a tile in the row but not at home in it does not conflict
        QTest::newRow("strangers in the lines") << Board{5, 1, 2, 3, 4, 0, 6, 7, 8} << 6;
    }

    void bound()
    {
        QFETCH(Board, board);
        QFETCH(int, bound);
        QCOMPARE(solver::manhattanConflictBound(board), bound);
    }

    // Never above the shortest solution: checked on a sample of every 3 x 3 distance.
    void boundIsAdmissible()
    {
        int checked = 0;
        for (const auto &[cells, distance] : plainDistances()) {
            if (checked++ % 11 == 0)
                QVERIFY(solver::manhattanConflictBound(boardOf(cells)) <= distance);
        }
    }
};

QTEST_GUILESS_MAIN(TestAnySizeSolver)
#include "tst_anysizesolver.moc"
