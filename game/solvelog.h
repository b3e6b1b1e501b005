// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <cstdint>
#include <optional>
#include <vector>

// One game as it was played, move by move: what the records keep of every solve, what a
// replay plays back and what the statistics are taken from. Plain data; the recorder,
// the file and the windows give it meaning.
namespace game {

// One tile moved one cell, in the way it moved (Up: into the gap above it), this many
// milliseconds after the game's first move. A line slide is one logged move per tile, all
// at the same moment; a slide taken back by Undo is logged as the slide it makes.
struct LoggedMove {
    grid::Direction direction = grid::Direction::Up;
    std::int32_t ms = 0;

    friend bool operator==(const LoggedMove &, const LoggedMove &) = default;
};

// How a logged game ended.
enum class SolveEnd { Solved, GivenUp };

struct SolveLog {
    int side = grid::Standard.side();
    // The tile on each cell at the deal, row by row (the gap is the side's last tile).
    std::vector<std::int16_t> deal;
    // Every move in order; empty once an old solve is thinned to its summary.
    std::vector<LoggedMove> moves;
    SolveEnd end = SolveEnd::Solved;
    // The summary, kept when the moves are thinned away: the solving time (from the first
    // move to the last, in milliseconds) and the moves the counter showed at the end.
    std::int32_t ms = 0;
    std::int32_t moveCount = 0;
    bool hintUsed = false;
    bool undoUsed = false;
    // The fewest moves that solve the deal, where it is known.
    std::optional<std::int32_t> shortest;

    bool thinned() const { return moves.empty() && moveCount > 0; }
    bool helped() const { return hintUsed || undoUsed; }

    friend bool operator==(const SolveLog &, const SolveLog &) = default;
};

} // namespace game
