// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Near-shortest solutions for boards of side 5 to 10, written here by hand (no well-kept
// library searches sliding puzzles).
//
// Optimal search is out of reach beyond 4 x 4 within a hint's time and 64 MB of tables:
// the 24-puzzle's optimal solutions cost minutes to hours of search on hard deals even
// with the large pattern tables that make it feasible. So the board is brought down to
// the 4 x 4 in its bottom-right corner, which the optimal solver (solver.h) then solves
// on its own tables, renumbered; no other tables are needed. A round brings home the free
// part's top row and its left column (10 x 10 takes six rounds, 5 x 5 one), row first,
// column first or, on the largest sides, both at once tried and the shortest kept, and
// those tiles then stay put: the free part keeps the board's parity, so it stays
// solvable. The last round, whose length the corner's follows, is tried several ways
// (largesolver.cpp) and the shortest whole ending kept. Last, every short window of the
// whole solution is searched for a shorter way between its two ends (a bounded
// depth-first search), and any move followed by its reverse taken out.
//
// Each early round begins with a beam search over whole boards (beamreduction.h), which
// brings most of the round's tiles home while every slide it can also drags the other
// tiles home; the line stages below then finish the round from the board it stops on.
// It slides only tiles of the free part, so the placed ones stay put as above.
// Without it the rounds pushed their few tiles home while the rest stayed where they
// were, and the early rounds cost over twice the bound they removed.
//
// Each line is one stage of weighted best-first search (weighted A*: f = g + h, a closed
// set of 64-bit keys, no reopening). The bound h weighs the line's own tiles' distance
// from home heavily and every other tile's lightly: the line gets home quickly, and the
// moves it takes drag the other tiles their way rather than anywhere, which keeps the
// later rounds short. Two boards that differ only in the other tiles count as one, which
// keeps the stage's search among the line's tiles and the gap (a few thousand boards).
// A stage that would outgrow its budget (60,000 boards, about 10 MB on 10 x 10) starts
// again with its line weighed more, nearer a greedy search each time, which a line's few
// tiles always let through: every one of the more than a thousand deals of every side in
// the tests and the benchmark was solved.
namespace solver {

class Solver;

struct LargeSolution {
    // The cells whose tile slides into the gap, in order: each is a click on that cell.
    std::vector<int> clicks;
    std::uint64_t nodes = 0; // boards generated, over all stages
};

// Whether the board's side is one this solver is for (5 to 10).
bool largeSolverHandles(const board::Board &board);

// The clicks that bring every tile outside the bottom-right 4 x 4 home, or nothing as
// for solveLarge.
std::optional<LargeSolution> reduceToCorner(const board::Board &board,
                                            const std::atomic<bool> *cancel = nullptr);

// A solution of a solvable board, its last 4 x 4 solved by lastCorner, or nothing for a
// board it is not for, one that cannot be solved, or once cancel is set (it is looked at
// before the first board of each stage and every thousand after).
std::optional<LargeSolution> solveLarge(const board::Board &board, const Solver &lastCorner,
                                        const std::atomic<bool> *cancel = nullptr);

} // namespace solver
