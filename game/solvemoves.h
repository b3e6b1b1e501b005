// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "game/solvelog.h"

#include <cstddef>
#include <optional>
#include <span>

// A logged game's moves made again on its deal: what a replay shows and what a pasted
// solve is checked by before anything plays it.
namespace game {

// The deal as a board, or nothing when it is none of the log's side: a side no board has,
// a tile count other than the side's cells, or a tile missing.
std::optional<board::Board> dealOf(const SolveLog &log);

// Moves the tile beside the gap into it in direction d (Up: the tile below the gap) and
// answers the position it came from; with no tile on that side, nothing, and the board
// stays as it was.
std::optional<int> makeMove(board::Board &board, grid::Direction d);

// The index of the first move that finds no tile to slide, or nothing when every one
// can be made from the deal in turn.
std::optional<std::size_t> firstIllegalMove(board::Board deal, std::span<const LoggedMove> moves);

} // namespace game
