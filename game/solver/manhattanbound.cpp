// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/manhattanbound.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace solver {

namespace {

// All but the longest increasing run of these home places (at most a side's worth).
int outOfOrder(std::span<const int> homes)
{
    // longest[i] is the length of the longest increasing run that ends at i, gaps in it allowed.
    // Homes 2, 0, 1 give 1, 1, 2, so best is 2 and one tile is out of order.
    std::array<int, grid::SquareGrid::MaxSide> longest{};
    int best = 0;
    for (std::size_t i = 0; i < homes.size(); ++i) {
        longest[i] = 1;
        for (std::size_t j = 0; j < i; ++j) {
            if (homes[j] < homes[i] && longest[j] + 1 > longest[i])
                longest[i] = longest[j] + 1;
        }
        best = std::max(best, longest[i]);
    }
    // With no homes at all best stays 0, and so does the result.
    return int(homes.size()) - best;
}

// The line's tiles at home in it, in the order they stand, by their home place along it.
int lineConflicts(const grid::SquareGrid &grid, std::span<const std::int8_t> cells, bool row,
                  int line)
{
    std::array<int, grid::SquareGrid::MaxSide> homes{};
    std::size_t count = 0;
    for (int k = 0; k < grid.side(); ++k) {
        const int tile = cells[std::size_t(row ? grid.at(line, k) : grid.at(k, line))];
        if (tile == grid.gapTile())
            continue;
        // A tile whose home is in another line has its steps off this one in its distance already.
        if ((row ? grid.rowOf(tile) : grid.columnOf(tile)) == line)
            homes[count++] = row ? grid.columnOf(tile) : grid.rowOf(tile);
    }
    // A top row that starts 1, 0 and is otherwise home has one tile out of order and costs 2, on
    // top of the two tiles' distance of 2.
    return 2 * outOfOrder(std::span<const int>(homes.data(), count));
}

} // namespace

int tileDistance(const grid::SquareGrid &grid, int tile, int cell)
{
    return std::abs(grid.rowOf(tile) - grid.rowOf(cell)) +
           std::abs(grid.columnOf(tile) - grid.columnOf(cell));
}

int rowConflicts(const grid::SquareGrid &grid, std::span<const std::int8_t> cells, int row)
{
    return lineConflicts(grid, cells, true, row);
}

int columnConflicts(const grid::SquareGrid &grid, std::span<const std::int8_t> cells, int column)
{
    return lineConflicts(grid, cells, false, column);
}

int manhattanConflictBound(const board::Board &board)
{
    const grid::SquareGrid &grid = board.grid();
    std::vector<std::int8_t> cells(board.begin(), board.end());
    int bound = 0;
    for (int p = 0; p < grid.cellCount(); ++p) {
        // A slide shifts the gap as well as a tile, so counting the gap's distance could lift the
        // sum above the moves left: a board one slide from home would count 2.
        if (cells[std::size_t(p)] != grid.gapTile())
            bound += tileDistance(grid, cells[std::size_t(p)], p);
    }
    for (int line = 0; line < grid.side(); ++line)
        bound += rowConflicts(grid, cells, line) + columnConflicts(grid, cells, line);
    return bound;
}

} // namespace solver
