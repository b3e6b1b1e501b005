// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <cstdint>
#include <span>

// The classic lower bound on the moves left, for a board of any side: each tile's taxicab
// distance from home, plus two for each tile that must leave its row or column to let the
// others of that line pass. In a line, the tiles at home in it that must step out are all
// but the longest run already in their home order; each such tile costs two moves off
// that line's axis, so the rows' and the columns' extras add to the distances. It anchors
// the large boards' benchmark and guides their search (largesolver.h).
namespace solver {

int tileDistance(const grid::SquareGrid &grid, int tile, int cell);

// The extra moves of one row or one column of cells (tiles numbered as on a board).
int rowConflicts(const grid::SquareGrid &grid, std::span<const std::int8_t> cells, int row);
int columnConflicts(const grid::SquareGrid &grid, std::span<const std::int8_t> cells, int column);

// The bound on a whole board: distances plus every row's and column's extras.
int manhattanConflictBound(const board::Board &board);

} // namespace solver
