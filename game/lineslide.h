// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <optional>
#include <vector>

// Slides of whole lines: every tile between a cell and the gap, in the gap's row or
// column, moves one cell towards the gap.
namespace board {

// The positions whose tiles slide when the tile at p pushes its line into the gap, in
// the order they move: the gap's neighbour first, p last. Empty when p is the gap, lies
// off the board or shares neither the gap's row nor its column.
std::vector<int> lineTowardsGap(const Board &board, int p);

// The cell at the board's edge whose line slides into the gap in direction d (for Up,
// the bottom cell of the gap's column), or nothing when the gap is on that edge.
std::optional<int> lineEndSlidingIntoGap(const Board &board, Direction d);

} // namespace board
