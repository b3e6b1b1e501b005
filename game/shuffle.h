// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <functional>
#include <random>

namespace board {

// A source of tile numbers, each drawn uniformly from the board's tiles.
using TileDraw = std::function<int()>;

// Fills the grid's positions in turn, each with a drawn tile not used yet (drawing again
// while the tile is taken or off the board). Every arrangement can come out, half of them
// unsolvable.
Board shuffled(const TileDraw &draw, grid::SquareGrid grid = grid::Standard);

// The same shuffle from the same draws, dealing only arrangements that sliding can solve,
// each equally likely: an unsolvable arrangement has tiles 0 and 1 exchanged. That
// exchange keeps the gap and flips the parity, so it pairs every unsolvable arrangement
// with exactly one solvable one, and each solvable arrangement comes out of exactly two
// of the equally likely shuffles.
Board solvableShuffled(const TileDraw &draw, grid::SquareGrid grid = grid::Standard);

// Draws the tiles of a grid from a generator seeded from the time of day when it is made.
class TimeSeededDraw {
public:
    // Draws the tiles of a board of this grid: a draw for a smaller one never ends a deal.
    explicit TimeSeededDraw(grid::SquareGrid grid);
    int operator()();

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_tiles;
};

} // namespace board
