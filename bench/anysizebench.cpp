// SPDX-License-Identifier: GPL-3.0-or-later
// Hint's solvers on every side, 3 to 10: random solvable deals of each side (seeded) and
// Korf and Felner's fifty 24-puzzle instances, each solved whole as the first hint asks,
// every solution replayed with the board's own rules to the win. For each set: the mean
// ratio of length to the Manhattan-plus-linear-conflict bound, the total length (against
// the published optimum where there is one) and the time per solve, as the median over
// the interleaved rounds of each deal's time, then their median and the worst. On 3 x 3
// every board along each solution is asked again, as each later hint would, and timed.
//
//   bench_anysize TABLES [--deals N] [--seed S] [--rounds R] [--korf-felner FILE]
//
// TABLES is the 4 x 4 tables' file; the first board of each side, which makes or reads
// that side's tables, is timed apart, before the rounds.
#include "benchstats.h"
#include "game/solvability.h"
#include "game/solver/anysize.h"
#include "game/solver/manhattanbound.h"
#include "game/solver/threebythreetable.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Deal {
    board::Board board;
    int optimal = -1; // published, where known
};

struct Set {
    std::string name;
    std::vector<Deal> deals;
    std::vector<std::vector<double>> times; // by deal, one a round
    std::vector<int> lengths;
    bool allWon = true;
};

std::vector<Deal> randomDeals(int side, int count, unsigned seed)
{
    std::mt19937 engine(seed + unsigned(side));
    std::vector<Deal> deals;
    while (int(deals.size()) < count) {
        board::Board b = board::homeOrder(grid::SquareGrid(side));
        std::shuffle(b.begin(), b.end(), engine);
        if (game::isSolvable(b))
            deals.push_back({b});
    }
    return deals;
}

// Lines of 25 numbers, 0 the gap and n tile n - 1 (the gap last at home), then the
// published length.
std::optional<std::vector<Deal>> readKorfFelner(const char *path)
{
    std::ifstream file(path);
    std::vector<Deal> deals;
    std::string line;
    const grid::SquareGrid grid(5);
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        board::Board b(grid);
        for (auto &cell : b) {
            int n = -1;
            if (!(in >> n) || n < 0 || n >= grid.cellCount())
                return std::nullopt;
            cell = std::int16_t(n == 0 ? grid.gapTile() : n - 1);
        }
        Deal deal{b};
        if (!(in >> deal.optimal) || !game::isSolvable(b))
            return std::nullopt;
        deals.push_back(deal);
    }
    return deals;
}

bool wins(const board::Board &b, const std::vector<int> &clicks)
{
    const auto end = board::afterClicks(b, clicks);
    return end && board::isSolved(*end);
}

void solveRound(solver::AnySizeSolver &solver, Set &set, bool first)
{
    for (std::size_t i = 0; i < set.deals.size(); ++i) {
        const auto started = Clock::now();
        const auto solution = solver.solve(set.deals[i].board);
        set.times[i].push_back(secondsSince(started));
        if (!first)
            continue;
        set.allWon = set.allWon && solution && wins(set.deals[i].board, solution->clicks);
        set.lengths.push_back(solution ? int(solution->clicks.size()) : 0);
    }
}

void report(const Set &set)
{
    double ratios = 0;
    int total = 0;
    int optimal = 0;
    std::vector<double> medians;
    double worstSingle = 0;
    for (std::size_t i = 0; i < set.deals.size(); ++i) {
        const int bound = solver::manhattanConflictBound(set.deals[i].board);
        ratios += bound > 0 ? double(set.lengths[i]) / bound : 1.0;
        total += set.lengths[i];
        optimal += std::max(0, set.deals[i].optimal);
        medians.push_back(benchstats::median(set.times[i]));
        worstSingle =
            std::max(worstSingle, *std::max_element(set.times[i].begin(), set.times[i].end()));
    }
    std::printf("%-12s deals %3zu  length/bound mean %.3f  total length %6d", set.name.c_str(),
                set.deals.size(), ratios / double(set.deals.size()), total);
    if (optimal > 0)
        std::printf(" (optimal %d, ratio %.3f)", optimal, double(total) / optimal);
    std::printf("  solve median %8.4f s  worst %8.4f s (worst single %8.4f s)  %s\n",
                benchstats::median(medians), *std::max_element(medians.begin(), medians.end()),
                worstSingle, set.allWon ? "every solution wins" : "SOME DEALS NOT WON");
}

// Every board along each 3 x 3 solution asked afresh: the longest answer, and whether
// each was one move shorter than the one before.
void threeByThreeHints(solver::AnySizeSolver &solver, const Set &set)
{
    double longest = 0;
    std::vector<double> all;
    bool exact = true;
    const solver::ThreeByThreeTable table;
    for (const Deal &deal : set.deals) {
        board::Board b = deal.board;
        const auto first = solver.solve(b);
        exact = exact && first && first->exact && int(first->clicks.size()) == *table.distance(b);
        for (std::size_t k = 0; first && k < first->clicks.size(); ++k) {
            const auto started = Clock::now();
            const auto hint = solver.solve(b);
            const double seconds = secondsSince(started);
            all.push_back(seconds);
            longest = std::max(longest, seconds);
            exact = exact && hint && int(hint->clicks.size()) == int(first->clicks.size() - k);
            b = *board::afterClicks(b, std::vector<int>{first->clicks[k]});
        }
    }
    std::printf("3x3 hints    %zu asked along the solutions: median %.6f s, longest %.6f s, %s\n",
                all.size(), benchstats::median(all), longest,
                exact ? "every one shortest" : "SOME NOT SHORTEST");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s TABLES [--deals N] [--seed S] [--rounds R] [--korf-felner FILE]\n",
                     argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int count = 100;
    unsigned seed = 27;
    int rounds = 3;
    const char *korfFelner = nullptr;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--deals") == 0)
            count = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = unsigned(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--korf-felner") == 0)
            korfFelner = argv[i + 1];
    }

    std::vector<Set> sets;
    for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side)
        sets.push_back({std::to_string(side) + "x" + std::to_string(side),
                        randomDeals(side, count, seed),
                        {},
                        {},
                        true});
    if (korfFelner) {
        auto deals = readKorfFelner(korfFelner);
        if (!deals) {
            std::fprintf(stderr, "%s: not a list of solvable 5 x 5 boards with lengths\n",
                         korfFelner);
            return 1;
        }
        sets.push_back({"Korf-Felner", std::move(*deals), {}, {}, true});
    }

    solver::AnySizeSolver solver{QString::fromLocal8Bit(argv[1])};
    for (Set &set : sets) {
        set.times.resize(set.deals.size());
        const auto started = Clock::now();
        if (!solver.solve(set.deals.front().board)) {
            std::fprintf(stderr, "%s: no solution (4 x 4 tables missing?)\n", set.name.c_str());
            return 1;
        }
        std::printf("%-12s first board, its tables made or read: %.4f s\n", set.name.c_str(),
                    secondsSince(started));
    }
    // the sets take turns in each round, so that a busy moment of the machine falls on
    // all of them rather than on one
    for (int r = 0; r < rounds; ++r) {
        for (Set &set : sets)
            solveRound(solver, set, r == 0);
    }
    bool allWon = true;
    for (const Set &set : sets) {
        report(set);
        allWon = allWon && set.allWon;
    }
    threeByThreeHints(solver, sets.front());
    std::printf("peak memory %ld kB\n", benchstats::statusKilobytes("VmHWM:").value_or(-1));
    return allWon ? 0 : 1;
}
