// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solvelog.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

// A solve as one line of text, to copy and paste between players and programs:
//   4x4 1,2,3,4/5,6,7,8/9,10,11,12/13,14,0,15 R 0.250
// the side twice, the deal row by row (each tile by the number it shows, the gap as 0),
// the moves as letters of the way each tile moved (U, D, L, R; "-" for none; a letter
// followed by a count stands for that many: R3 is RRR) and the solving time in seconds.
// docs/solve-notation.md has the whole of it.
namespace game {

// What is wrong with a line that holds no solve.
enum class NotationFault {
    TooLong,     // longer than MaxLineLength characters, or more than MaxMoves moves
    Fields,      // not the four fields of one line, separated by spaces
    Size,        // not a side from 3 to 10 written twice, as in 4x4
    Deal,        // not every tile of that board once, in rows of the side
    Moves,       // something other than U, D, L and R, each with an optional count
    IllegalMove, // a move that finds no tile beside the gap on its side
    Time,        // not seconds with up to three decimals, below 24 days
};

struct ParsedSolve {
    // The solve, its moves spread evenly over its time (the line holds no times of its
    // own), ended as solved when the moves solve the deal and as given up otherwise.
    std::optional<SolveLog> log;
    NotationFault fault = NotationFault::Fields;
    // For IllegalMove, the index of the move that cannot be made (the first is 0).
    std::size_t move = 0;
};

inline constexpr qsizetype MaxLineLength = 1 << 17;
inline constexpr std::size_t MaxMoves = 100'000;

// The line of a log that keeps its moves and a deal of its side (dealOf holds).
QString formatSolve(const SolveLog &log);
// The solve a line holds, with spaces and a line break around it allowed.
ParsedSolve parseSolve(QStringView line);

} // namespace game
