// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shuffle.h"

#include <chrono>

namespace board {

Board shuffled(const TileDraw &draw)
{
    Board b{};
    std::array<bool, CellCount> used{};
    for (int p = 0; p < CellCount; ++p) {
        int t = draw();
        while (t < 0 || t >= CellCount || used[t])
            t = draw();
        b[p] = static_cast<std::int16_t>(t);
        used[t] = true;
    }
    return b;
}

TimeSeededDraw::TimeSeededDraw()
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{}

int TimeSeededDraw::operator()()
{
    return m_tiles(m_engine);
}

} // namespace board
