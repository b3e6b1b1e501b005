// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The figures a speed-solver compares, as plain functions of the solves kept: a solve's
// tiles per second and moves over the shortest, personal bests, and averages of the
// last solves with the best and worst set aside. Solves helped by Hint or Undo are
// never among the bests nor in an average; a given-up solve counts in an average as
// the worst there is (did not finish).
namespace records {

// The solves of one side on every picture, oldest first (on equal dates, by picture).
std::vector<const Solve *> solvesOnSide(const Records &records, int side);
// The solves of one puzzle, oldest first.
std::vector<const Solve *> solvesOf(const Records &records, const Puzzle &puzzle);

// Counted moves per second of solving time; none for a solve without time, such as one
// of a single move.
std::optional<double> tilesPerSecond(const game::SolveLog &log);
// How many moves more than the fewest the deal needed, where those are known.
std::optional<std::int32_t> movesOverShortest(const game::SolveLog &log);

// The sizes of average shown: the last 5, 12, 50 and 100 solves.
inline constexpr std::array<int, 4> AverageSizes{5, 12, 50, 100};

// How many of n solves an average sets aside at each end: 5% of them, rounded up, and
// at least one (1 of 5 and of 12, 3 of 50, 5 of 100).
int setAsideEachEnd(int n);

// One solve as an average counts it: its time, or none for a given-up one.
using CountedTime = std::optional<std::int32_t>;

// An average's value: the mean of the times left once the fastest and the slowest are
// set aside, in milliseconds; or did not finish, when more solves were given up than
// set aside at the slow end.
struct Average {
    bool dnf = false;
    double ms = 0;

    friend bool operator==(const Average &, const Average &) = default;
};

// The times an average is taken from: every solve not helped, in order.
std::vector<CountedTime> countedTimes(const std::vector<const Solve *> &solves);

// The average of these times (at least one more than the two ends set aside).
Average averageOf(const std::vector<CountedTime> &times);
// Finished averages rank by their time; any finished one before one that did not finish.
bool betterAverage(const Average &a, const Average &b);

// The average of the last n times, and the best of every n times in a row; none while
// fewer than n were counted.
std::optional<Average> currentAverage(const std::vector<CountedTime> &times, int n);
std::optional<Average> bestAverage(const std::vector<CountedTime> &times, int n);

struct AverageFigures {
    int size = 0;
    std::optional<Average> current;
    std::optional<Average> best;
};

// Everything the statistics show of some solves: the personal bests, as positions in
// the solves (none without an unhelped solved one), and the averages of every size.
struct Statistics {
    std::optional<std::size_t> fastest;     // the least solving time; the earlier on a tie
    std::optional<std::size_t> fewestMoves; // the fewest moves; the faster, then earlier
    std::optional<std::size_t> bestTps;     // the most tiles per second; the earlier
    std::array<AverageFigures, AverageSizes.size()> averages;
};

Statistics statisticsOf(const std::vector<const Solve *> &solves);

} // namespace records
