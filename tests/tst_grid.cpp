// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/squaregrid.h"

#include <QTest>

#include <numeric>

using grid::Direction;
using grid::SquareGrid;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Each cell's neighbour to the left, right, above and below, -1 at the board's edge.
struct Around {
    int side;
    int cell;
    int left;
    int right;
    int up;
    int down;
};

// The four corners, a cell in the middle of each edge and one inside, on each side of
// board; all nine cells of the smallest.
constexpr Around Cases[] = {
    {3, 0, -1, 1, -1, 3},     {3, 1, 0, 2, -1, 4},      {3, 2, 1, -1, -1, 5},
    {3, 3, -1, 4, 0, 6},      {3, 4, 3, 5, 1, 7},       {3, 5, 4, -1, 2, 8},
    {3, 6, -1, 7, 3, -1},     {3, 7, 6, 8, 4, -1},      {3, 8, 7, -1, 5, -1},
    {4, 0, -1, 1, -1, 4},     {4, 1, 0, 2, -1, 5},      {4, 3, 2, -1, -1, 7},
    {4, 4, -1, 5, 0, 8},      {4, 7, 6, -1, 3, 11},     {4, 5, 4, 6, 1, 9},
    {4, 12, -1, 13, 8, -1},   {4, 14, 13, 15, 10, -1},  {4, 15, 14, -1, 11, -1},
    {5, 0, -1, 1, -1, 5},     {5, 2, 1, 3, -1, 7},      {5, 4, 3, -1, -1, 9},
    {5, 10, -1, 11, 5, 15},   {5, 14, 13, -1, 9, 19},   {5, 12, 11, 13, 7, 17},
    {5, 20, -1, 21, 15, -1},  {5, 22, 21, 23, 17, -1},  {5, 24, 23, -1, 19, -1},
    {10, 0, -1, 1, -1, 10},   {10, 5, 4, 6, -1, 15},    {10, 9, 8, -1, -1, 19},
    {10, 40, -1, 41, 30, 50}, {10, 49, 48, -1, 39, 59}, {10, 55, 54, 56, 45, 65},
    {10, 90, -1, 91, 80, -1}, {10, 95, 94, 96, 85, -1}, {10, 99, 98, -1, 89, -1},
};

std::optional<int> cellOrNone(int cell)
{
    return cell < 0 ? std::nullopt : std::optional(cell);
}

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("gap");
        QTest::newRow("3 x 3") << 3 << 9 << 8;
        QTest::newRow("4 x 4") << 4 << 16 << 15;
        QTest::newRow("5 x 5") << 5 << 25 << 24;
        QTest::newRow("10 x 10") << 10 << 100 << 99;
    }
    // The cells, the gap tile (the last one) and the home order, in which every tile
    // stands on the position of its number.
    void sizes()
    {
        QFETCH(int, side);
        QFETCH(int, cells);
        QFETCH(int, gap);
        const SquareGrid g(side);
        QCOMPARE(g.side(), side);
        QCOMPARE(g.cellCount(), cells);
        QCOMPARE(int(g.gapTile()), gap);
        std::vector<std::int16_t> home(std::size_t(cells), 0);
        std::iota(home.begin(), home.end(), std::int16_t(0));
        QCOMPARE(g.homeOrder(), home);
        QVERIFY(g.contains(0) && g.contains(cells - 1));
        QVERIFY(!g.contains(-1) && !g.contains(cells));
        QVERIFY(g.contains(side - 1, side - 1));
        QVERIFY(!g.contains(side, 0) && !g.contains(0, side) && !g.contains(-1, 0) &&
                !g.contains(0, -1));
    }

    // The standard board is the one the game plays.
    void standardBoard()
    {
        QCOMPARE(grid::Standard, SquareGrid(4));
        QVERIFY(grid::Standard != SquareGrid(5));
    }

    void rowsAndColumns_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("3: first") << 3 << 0 << 0 << 0;
        QTest::newRow("3: end of the first row") << 3 << 2 << 0 << 2;
        QTest::newRow("3: start of the second row") << 3 << 3 << 1 << 0;
        QTest::newRow("3: last") << 3 << 8 << 2 << 2;
        QTest::newRow("4: end of the second row") << 4 << 7 << 1 << 3;
        QTest::newRow("4: 9") << 4 << 9 << 2 << 1;
        QTest::newRow("4: last") << 4 << 15 << 3 << 3;
        QTest::newRow("5: centre") << 5 << 12 << 2 << 2;
        QTest::newRow("5: 19") << 5 << 19 << 3 << 4;
        QTest::newRow("5: 20") << 5 << 20 << 4 << 0;
        QTest::newRow("10: 37") << 10 << 37 << 3 << 7;
        QTest::newRow("10: last") << 10 << 99 << 9 << 9;
    }
    void rowsAndColumns()
    {
        QFETCH(int, side);
        QFETCH(int, position);
        QFETCH(int, row);
        QFETCH(int, column);
        const SquareGrid g(side);
        QCOMPARE(g.rowOf(position), row);
        QCOMPARE(g.columnOf(position), column);
        QCOMPARE(g.at(row, column), position);
    }

    void neighbours_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("cell");
        QTest::addColumn<std::optional<int>>("left");
        QTest::addColumn<std::optional<int>>("right");
        QTest::addColumn<std::optional<int>>("up");
        QTest::addColumn<std::optional<int>>("down");
        for (const Around &a : Cases) {
            QTest::addRow("%d x %d, cell %d", a.side, a.side, a.cell)
                << a.side << a.cell << cellOrNone(a.left) << cellOrNone(a.right) << cellOrNone(a.up)
                << cellOrNone(a.down);
        }
    }
    // At every edge and corner: nothing beyond the edge, and a row's end never reaches
    // the next row's start.
    void neighbours()
    {
        QFETCH(int, side);
        QFETCH(int, cell);
        QFETCH(std::optional<int>, left);
        QFETCH(std::optional<int>, right);
        QFETCH(std::optional<int>, up);
        QFETCH(std::optional<int>, down);
        const SquareGrid g(side);
        QCOMPARE(g.neighbour(cell, Direction::Left), left);
        QCOMPARE(g.neighbour(cell, Direction::Right), right);
        QCOMPARE(g.neighbour(cell, Direction::Up), up);
        QCOMPARE(g.neighbour(cell, Direction::Down), down);
    }

    void everyStepStaysInItsLine_data()
    {
        QTest::addColumn<int>("side");
        for (const int side : {3, 4, 5, 10})
            QTest::addRow("%d x %d", side, side) << side;
    }
    // Over the whole board: a step left or right keeps the row and one up or down the
    // column, one cell or one row away; every pair of cells side by side is a step both
    // ways; and a position off the board has no neighbour.
    void everyStepStaysInItsLine()
    {
        QFETCH(int, side);
        const SquareGrid g(side);
        int steps = 0;
        for (int p = 0; p < g.cellCount(); ++p) {
            for (const Direction d : grid::Directions) {
                const auto q = g.neighbour(p, d);
                if (!q)
                    continue;
                ++steps;
                const bool across = d == Direction::Left || d == Direction::Right;
                QCOMPARE(across ? g.rowOf(*q) : g.columnOf(*q),
                         across ? g.rowOf(p) : g.columnOf(p));
                QCOMPARE(std::abs(*q - p), across ? 1 : side);
            }
        }
        // side - 1 steps along each of the side rows and side columns, both ways
        QCOMPARE(steps, 4 * side * (side - 1));
        for (const Direction d : grid::Directions) {
            QCOMPARE(g.neighbour(-1, d), std::optional<int>());
            QCOMPARE(g.neighbour(g.cellCount(), d), std::optional<int>());
        }
    }
};

QTEST_APPLESS_MAIN(TestGrid)
#include "tst_grid.moc"
