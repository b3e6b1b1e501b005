// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <cstdint>
#include <optional>
#include <vector>

// Every 3 x 3 position's distance from home, in one byte each: 181,440 bytes, made by a
// breadth-first search from home in about 20 ms, when the first 3 x 3 hint asks for it.
// Built rather than shipped: a file would take longer to read and check than the search
// takes, and memory that was never on disk cannot come back damaged. With the table a
// shortest solution is a walk downhill: from each board, the click whose board is one
// move nearer home, a few look-ups a move.
namespace solver {

class ThreeByThreeTable {
public:
    static constexpr grid::SquareGrid Grid{3};
    // Half of the 9! arrangements, those sliding can reach from home.
    static constexpr std::size_t Positions = 181440;

    ThreeByThreeTable();

    static bool handles(const board::Board &board) { return board.grid() == Grid; }

    // The fewest moves home, or nothing for a board of another side or one that cannot
    // be solved.
    std::optional<int> distance(const board::Board &board) const;
    // The clicks of a shortest solution, or nothing as above.
    std::optional<std::vector<int>> solve(const board::Board &board) const;

    // A position's entry: the gap's cell, then the tiles in reading order (gap left out)
    // as an even permutation, ranked by its first six digits (the last two follow from
    // its parity). On a board of odd side a slide keeps that parity, so every solvable
    // position has an even one and the two halves never mix.
    static std::size_t index(const board::Board &board);

private:
    std::vector<std::uint8_t> m_distance;
};

} // namespace solver
