// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "game/solver/patterntables.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Shortest solutions on the board the tables are for (partition.h), written here by hand: no
// well-kept library does optimal 15-puzzle search. It is iterative-deepening A* (IDA*) over the
// additive pattern databases of partition.h, each looked up on the board and on its mirror image in
// the main diagonal (the larger bound counts), both kept up to date move by move; a move never
// undoes the one before it.
namespace solver {

struct Solution {
    // The cells whose tile slides into the gap, in order: each is a click on that cell.
    std::vector<int> clicks;
    std::uint64_t nodes = 0; // boards generated, over all iterations
};

class Solver {
public:
    explicit Solver(std::shared_ptr<const PatternTables> tables);

    // Whether the tables are for the board's grid (see partition.h); the solver answers
    // nothing for a board they are not.
    static bool handles(const board::Board &board);

    // The lower bound the tables give for a solvable board.
    std::optional<int> lowerBound(const board::Board &board) const;
    // A shortest solution of a solvable board, or nothing once cancel is set (it is
    // looked at every few thousand boards).
    std::optional<Solution> solve(const board::Board &board,
                                  const std::atomic<bool> *cancel = nullptr) const;

private:
    std::shared_ptr<const PatternTables> m_tables;
};

} // namespace solver
