// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <functional>
#include <random>

namespace board {

// A source of tile numbers, each drawn uniformly from 0..15.
using TileDraw = std::function<int()>;

// Fills the positions in turn, each with a drawn tile not used yet (drawing again
// while the tile is taken). Every arrangement can come out, half of them unsolvable.
Board shuffled(const TileDraw &draw);

// Draws from a generator seeded from the time of day when it is made.
class TimeSeededDraw {
public:
    TimeSeededDraw();
    int operator()();

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_tiles{0, CellCount - 1};
};

} // namespace board
