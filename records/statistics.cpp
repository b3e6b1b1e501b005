// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statistics.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace records {

namespace {

// Picks solves out of the records and turns them into personal bests and trimmed averages. The
// solve lists hold pointers into the records given, so they are good only while those records live
// and their lists stay unchanged. statisticsOf() passes such a list to bestOf(), which answers
// with positions in it, and to countedTimes(), whose times currentAverage() and bestAverage() cut
// into runs for averageOf(). Nothing is kept between calls, and the order of the list decides both
// ties and which solves are the last ones.
bool unhelpedSolved(const Solve &solve)
{
    return solve.log.end == game::SolveEnd::Solved && !solve.log.helped();
}

// The position of the best solve by ranksBefore among the unhelped solved ones.
template <typename RanksBefore>
std::optional<std::size_t> bestOf(const std::vector<const Solve *> &solves, RanksBefore ranksBefore)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < solves.size(); ++i) {
        // A later solve takes over only when it ranks strictly before the best so far, so
        // ranksBefore must be a strict order: with <= a tie would go to the later one.
        if (unhelpedSolved(*solves[i]) && (!best || ranksBefore(*solves[i], *solves[*best])))
            best = i;
    }
    return best;
}

} // namespace

std::vector<const Solve *> solvesOnSide(const Records &records, int side)
{
    std::vector<const Solve *> all;
    for (const auto &[puzzle, kept] : records.puzzles) {
        if (puzzle.side != side)
            continue;
        for (const Solve &solve : kept.solves)
            all.push_back(&solve);
    }
    // the pictures come in order, each oldest first: a stable sort keeps both
    std::stable_sort(all.begin(), all.end(),
                     [](const Solve *a, const Solve *b) { return a->date < b->date; });
    return all;
}

std::vector<const Solve *> solvesOf(const Records &records, const Puzzle &puzzle)
{
    std::vector<const Solve *> solves;
    const auto kept = records.puzzles.find(puzzle);
    if (kept != records.puzzles.end()) {
        for (const Solve &solve : kept->second.solves)
            solves.push_back(&solve);
    }
    return solves;
}

std::optional<double> tilesPerSecond(const game::SolveLog &log)
{
    if (log.ms <= 0)
        return std::nullopt;
    // The 1000.0 turns milliseconds into seconds and keeps the division out of integers: 150 moves
    // in 60000 ms give 2.5.
    return log.moveCount * 1000.0 / log.ms;
}

std::optional<std::int32_t> movesOverShortest(const game::SolveLog &log)
{
    if (!log.shortest || log.end != game::SolveEnd::Solved)
        return std::nullopt;
    return log.moveCount - *log.shortest;
}

int setAsideEachEnd(int n)
{
    // Adding 99 before the integer division rounds up: 50 gives 349 / 100 = 3, where 250 / 100
    // would give 2.
    return std::max(1, (n * 5 + 99) / 100);
}

std::vector<CountedTime> countedTimes(const std::vector<const Solve *> &solves)
{
    std::vector<CountedTime> times;
    times.reserve(solves.size());
    for (const Solve *solve : solves) {
        if (solve->log.helped())
            continue;
        times.push_back(solve->log.end == game::SolveEnd::Solved ? CountedTime(solve->log.ms)
                                                                 : std::nullopt);
    }
    return times;
}

Average averageOf(const std::vector<CountedTime> &times)
{
    const int aside = setAsideEachEnd(int(times.size()));
    std::vector<std::int32_t> finished;
    finished.reserve(times.size());
    for (const CountedTime &time : times) {
        if (time)
            finished.push_back(*time);
    }
    const int dnfs = int(times.size() - finished.size());
    // a given-up solve is the slowest there is: each takes one of the slow end's places
    if (dnfs > aside)
        return {true, 0};
    // The given-up solves already fill some slow places, so only aside - dnfs finished times are
    // dropped there. For 9000, none, 7000, 8000 and 10000, aside and dnfs are both 1: 7000 is
    // dropped, last is the end, and the mean is 9000.
    const auto first = finished.begin() + aside;
    const auto last = finished.end() - (aside - dnfs);
    // Two partitions do instead of a full sort: the first puts the fastest times before first, the
    // second, on what remains, puts the slowest from last on. The order in between does not matter
    // to a sum.
    std::nth_element(finished.begin(), first, finished.end());
    std::nth_element(first, last, finished.end());
    const double sum = std::accumulate(first, last, 0.0);
    return {false, sum / double(last - first)};
}

bool betterAverage(const Average &a, const Average &b)
{
    return std::tuple(a.dnf, a.ms) < std::tuple(b.dnf, b.ms);
}

std::optional<Average> currentAverage(const std::vector<CountedTime> &times, int n)
{
    if (n <= 0 || times.size() < std::size_t(n))
        return std::nullopt;
    return averageOf({times.end() - n, times.end()});
}

std::optional<Average> bestAverage(const std::vector<CountedTime> &times, int n)
{
    if (n <= 0 || times.size() < std::size_t(n))
        return std::nullopt;
    std::optional<Average> best;
    std::vector<CountedTime> window;
    for (std::size_t start = 0; start + n <= times.size(); ++start) {
        window.assign(times.begin() + start, times.begin() + start + n);
        const Average average = averageOf(window);
        if (!best || betterAverage(average, *best))
            best = average;
    }
    return best;
}

Statistics statisticsOf(const std::vector<const Solve *> &solves)
{
    Statistics statistics;
    statistics.fastest =
        bestOf(solves, [](const Solve &a, const Solve &b) { return a.log.ms < b.log.ms; });
    statistics.fewestMoves = bestOf(solves, [](const Solve &a, const Solve &b) {
        return std::tuple(a.log.moveCount, a.log.ms) < std::tuple(b.log.moveCount, b.log.ms);
    });
    statistics.bestTps = bestOf(solves, [](const Solve &a, const Solve &b) {
        // A solve without a rate counts as -1, below every real rate, so it can come first only
        // when no candidate has one; the check below then clears it.
        return tilesPerSecond(a.log).value_or(-1) > tilesPerSecond(b.log).value_or(-1);
    });
    if (statistics.bestTps && !tilesPerSecond(solves[*statistics.bestTps]->log))
        statistics.bestTps.reset();
    const std::vector<CountedTime> times = countedTimes(solves);
    for (std::size_t i = 0; i < AverageSizes.size(); ++i) {
        const int n = AverageSizes[i];
        statistics.averages[i] = {n, currentAverage(times, n), bestAverage(times, n)};
    }
    return statistics;
}

} // namespace records
