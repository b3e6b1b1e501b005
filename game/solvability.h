// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <cstdint>
#include <span>
#include <utility>

// Whether sliding can bring an arrangement home. The shuffle deals any arrangement,
// and exactly half of them cannot be won.
namespace game {

// A board of any size, row-major, cells holding 0..n-1 with n-1 the gap and each tile
// home on the cell of its number: solvable exactly when the permutation's parity
// equals the parity of the gap's taxicab distance from its home, the last cell (each
// slide is one transposition and moves the gap by one cell).
bool isSolvableArrangement(std::span<const std::int16_t> cells, int columns);

// A board of its own grid, in time linear in its cells.
bool isSolvable(const board::Board &board);

// Two tiles (never the gap) whose exchange turns an unsolvable board into a solvable
// one, and the other way round. Where it can, the pair puts one of them home.
std::pair<int, int> tilesToSwap(const board::Board &board);

} // namespace game
