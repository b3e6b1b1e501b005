// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shuffle.h"

#include "game/solvability.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace board {

Board shuffled(const TileDraw &draw, grid::SquareGrid grid)
{
    Board b(grid);
    std::vector<bool> used(b.size(), false);
    for (std::size_t p = 0; p < b.size(); ++p) {
        int t = draw();
        while (!grid.contains(t) || used[std::size_t(t)])
            t = draw();
        b[p] = static_cast<std::int16_t>(t);
        used[std::size_t(t)] = true;
    }
    return b;
}

Board solvableShuffled(const TileDraw &draw, grid::SquareGrid grid)
{
    Board b = shuffled(draw, grid);
    if (!game::isSolvable(b))
        std::swap(*std::ranges::find(b, 0), *std::ranges::find(b, 1));
    return b;
}

TimeSeededDraw::TimeSeededDraw(grid::SquareGrid grid)
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
    , m_tiles(0, grid.cellCount() - 1)
{}

int TimeSeededDraw::operator()()
{
    return m_tiles(m_engine);
}

} // namespace board
