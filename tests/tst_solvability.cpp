// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvability.h"

#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_set>
#include <vector>

using Cells = std::vector<std::int16_t>;

namespace {

// An arrangement of at most sixteen cells, four bits a cell.
std::uint64_t key(const Cells &cells)
{
    std::uint64_t k = 0;
    for (std::size_t p = 0; p < cells.size(); ++p)
        k |= std::uint64_t(cells[p]) << (4 * p);
    return k;
}

// Every arrangement sliding reaches from home on a rows x columns board, by breadth-first
// search, at most maxDepth slides deep (all of them when the board is small enough).
std::unordered_set<std::uint64_t> reachableFromHome(int rows, int columns, int maxDepth,
                                                    std::vector<Cells> *all = nullptr)
{
    const int n = rows * columns;
    Cells home(static_cast<std::size_t>(n));
    std::iota(home.begin(), home.end(), std::int16_t(0));
    std::unordered_set<std::uint64_t> seen{key(home)};
    std::vector<Cells> frontier{home};
    if (all)
        all->push_back(home);
    for (int depth = 0; depth < maxDepth && !frontier.empty(); ++depth) {
        std::vector<Cells> next;
        for (const Cells &cells : frontier) {
            const int gap =
                static_cast<int>(std::find(cells.begin(), cells.end(), n - 1) - cells.begin());
            const int row = gap / columns;
            const int column = gap % columns;
            const std::pair<bool, int> neighbours[] = {{row > 0, gap - columns},
                                                       {row < rows - 1, gap + columns},
                                                       {column > 0, gap - 1},
                                                       {column < columns - 1, gap + 1}};
            for (const auto &[inside, q] : neighbours) {
                if (!inside)
                    continue;
                Cells moved = cells;
                std::swap(moved[static_cast<std::size_t>(gap)], moved[static_cast<std::size_t>(q)]);
                if (seen.insert(key(moved)).second) {
                    if (all)
                        all->push_back(moved);
                    next.push_back(std::move(moved));
                }
            }
        }
        frontier = std::move(next);
    }
    return seen;
}

// Solvability counted the other common way: the inversions among the tiles read row by
// row (the gap left out), plus, on a board of even side only, the gap's row counted
// from the bottom, from 1; a board is solvable when that sum has the parity it has at
// home.
bool solvableByInversions(const board::Board &b)
{
    const grid::SquareGrid &g = b.grid();
    Cells tiles;
    int gapRowFromBottom = 0;
    for (std::size_t p = 0; p < b.size(); ++p) {
        if (b[p] == g.gapTile())
            gapRowFromBottom = g.side() - g.rowOf(int(p));
        else
            tiles.push_back(b[p]);
    }
    int inversions = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            inversions += tiles[i] > tiles[j] ? 1 : 0;
    }
    if (g.side() % 2 == 1)
        return inversions % 2 == 0;
    return (inversions + gapRowFromBottom) % 2 == 1;
}

board::Board toBoard(const Cells &cells)
{
    board::Board b{};
    std::copy(cells.begin(), cells.end(), b.begin());
    return b;
}

} // namespace

class TestSolvability : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On small boards every arrangement is tried against what sliding really reaches.
    void smallBoardsAgainstSearch_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("2 x 3") << 2 << 3;
        QTest::newRow("3 x 2") << 3 << 2;
        QTest::newRow("2 x 4") << 2 << 4;
        QTest::newRow("3 x 3") << 3 << 3;
    }
    void smallBoardsAgainstSearch()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        const auto reachable = reachableFromHome(rows, columns, 1000);
        Cells cells(static_cast<std::size_t>(rows * columns));
        std::iota(cells.begin(), cells.end(), std::int16_t(0));
        std::size_t all = 0;
        do {
            ++all;
            QCOMPARE(game::isSolvableArrangement(cells, columns), reachable.contains(key(cells)));
        } while (std::next_permutation(cells.begin(), cells.end()));
        // sliding reaches exactly half of all arrangements
        QCOMPARE(reachable.size() * 2, all);
    }

    // Every arrangement of the smallest board, as a board of its own grid, against what
    // sliding reaches there.
    void everySmallestBoardAgainstSearch()
    {
        const auto reachable = reachableFromHome(3, 3, 1000);
        board::Board b = board::homeOrder(grid::SquareGrid(3));
        do {
            QCOMPARE(game::isSolvable(b), reachable.contains(key(Cells(b.begin(), b.end()))));
        } while (std::next_permutation(b.begin(), b.end()));
    }

    void againstTheInversionRule_data()
    {
        QTest::addColumn<int>("side");
        for (const int side : {3, 4, 5, 10})
            QTest::addRow("%d x %d", side, side) << side;
    }
    // Deals of each side against the rule counted by inversions, which lets the gap's row
    // count on even sides only; the suggested exchange turns each deal the other way.
    void againstTheInversionRule()
    {
        QFETCH(int, side);
        const grid::SquareGrid g(side);
        std::mt19937 engine{static_cast<unsigned>(side)};
        int solvable = 0;
        constexpr int Deals = 400;
        for (int deal = 0; deal < Deals; ++deal) {
            board::Board b = board::homeOrder(g);
            std::shuffle(b.begin(), b.end(), engine);
            const bool expected = solvableByInversions(b);
            QCOMPARE(game::isSolvable(b), expected);
            solvable += expected ? 1 : 0;

            const auto [s, t] = game::tilesToSwap(b);
            QVERIFY(s != t && s != g.gapTile() && t != g.gapTile());
            std::iter_swap(std::find(b.begin(), b.end(), s), std::find(b.begin(), b.end(), t));
            QCOMPARE(game::isSolvable(b), !expected);
        }
        // about half the deals can be won
        QVERIFY2(solvable > Deals / 3 && solvable < 2 * Deals / 3,
                 qPrintable(QString::number(solvable)));
    }

    // On the real board: everything a few slides from home is solvable, and exchanging
    // any two tiles of it (never the gap) makes it unsolvable; the suggested exchange
    // mends that again.
    void fullBoardNearHome()
    {
        std::vector<Cells> reachable;
        reachableFromHome(4, 4, 9, &reachable);
        QVERIFY(reachable.size() > 1000);
        for (const Cells &cells : reachable) {
            const board::Board b = toBoard(cells);
            QVERIFY(game::isSolvable(b));
            board::Board crossed = b;
            const auto first = std::find(crossed.begin(), crossed.end(), std::int16_t(3));
            const auto second = std::find(crossed.begin(), crossed.end(), std::int16_t(12));
            std::iter_swap(first, second);
            QVERIFY(!game::isSolvable(crossed));

            const auto [s, t] = game::tilesToSwap(crossed);
            QVERIFY(s != t);
            QVERIFY(s != grid::Standard.gapTile() && t != grid::Standard.gapTile());
            std::iter_swap(std::find(crossed.begin(), crossed.end(), s),
                           std::find(crossed.begin(), crossed.end(), t));
            QVERIFY(game::isSolvable(crossed));
        }
    }

    // The suggested exchange puts a tile home where the board allows it.
    void exchangePutsATileHome()
    {
        board::Board b = board::homeOrder();
        std::swap(b[2], b[9]);
        QCOMPARE(game::tilesToSwap(b), std::make_pair(2, 9));
        // only the gap stands away from home, on tile 0's cell: any two tiles
        board::Board gapFirst = board::homeOrder();
        std::swap(gapFirst[0], gapFirst[15]);
        const auto [s, t] = game::tilesToSwap(gapFirst);
        QVERIFY(s != t && s != grid::Standard.gapTile() && t != grid::Standard.gapTile());
    }
};

QTEST_APPLESS_MAIN(TestSolvability)
#include "tst_solvability.moc"
