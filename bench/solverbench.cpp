// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on a list of boards: for each, the shortest length, the moves, the boards
// generated and the time; every solution is replayed move by move and must end at home.
// Then the totals, the time to build the tables (as the build does) and their size.
//
//   bench_solver TABLES [BOARDS]     boards from a file (or stdin), 16 numbers a line,
//                                    0 the gap, tiles 1..15 in the game's goal order
//   bench_solver TABLES --random N SEED   N random solvable boards
//   add --build to time the tables' build as well, and --rounds N to solve the boards
//   N times over and report the median of the rounds' totals
#include "benchstats.h"
#include "fixtures/solverboards.h"
#include "game/solvability.h"
#include "game/solver/patternbuild.h"
#include "game/solver/solver.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Case {
    board::Board board;
    int expected = -1; // a published length to match, when the line gives one
};

// A board, then maybe a 17th number: the length it is published with.
std::optional<Case> parseLine(const std::string &line)
{
    std::istringstream in(line);
    const auto b = solverboards::readBoard(in);
    if (!b)
        return std::nullopt;
    Case c{*b};
    if (!(in >> c.expected))
        c.expected = -1;
    return c;
}

bool replays(const board::Board &b, const std::vector<int> &clicks)
{
    const auto end = board::afterClicks(b, clicks);
    return end && board::isSolved(*end);
}

std::string movesText(board::Board b, const std::vector<int> &clicks)
{
    // the direction each tile slides in
    std::string text;
    for (const int p : clicks) {
        const auto d = *board::slideTowardsGap(b, p);
        text += "LRUD"[int(d)];
        std::swap(b[std::size_t(p)], b[std::size_t(*b.grid().neighbour(p, d))]);
    }
    return text;
}

std::vector<Case> randomBoards(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::vector<Case> boards;
    while (int(boards.size()) < count) {
        board::Board b = board::homeOrder();
        std::shuffle(b.begin(), b.end(), engine);
        if (game::isSolvable(b))
            boards.push_back({b});
    }
    return boards;
}

struct Pass {
    std::vector<double> times; // of the boards solved
    std::uint64_t totalNodes = 0;
    int totalLength = 0;
    bool allChecked = true;

    double total() const
    {
        double sum = 0;
        for (const double t : times)
            sum += t;
        return sum;
    }
};

// Every board solved once, each solution replayed; a line for each when print is set.
Pass solveAll(const solver::Solver &solver, const std::vector<Case> &boards, bool print)
{
    Pass pass;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const auto started = Clock::now();
        const board::Board &start = boards[i].board;
        const auto solution = solver.solve(start);
        const double seconds = secondsSince(started);
        if (!solution) {
            std::printf("%3zu  no solution\n", i + 1);
            pass.allChecked = false;
            continue;
        }
        const bool ok =
            replays(start, solution->clicks) &&
            (boards[i].expected < 0 || boards[i].expected == int(solution->clicks.size()));
        pass.allChecked = pass.allChecked && ok;
        pass.times.push_back(seconds);
        pass.totalNodes += solution->nodes;
        pass.totalLength += int(solution->clicks.size());
        if (print)
            std::printf("%3zu  length %2zu  nodes %10llu  %.4f s  %s  %s\n", i + 1,
                        solution->clicks.size(), static_cast<unsigned long long>(solution->nodes),
                        seconds, ok ? "checked" : "WRONG",
                        movesText(start, solution->clicks).c_str());
    }
    return pass;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TABLES [BOARDS | --random N SEED] [--build] [--rounds N]\n",
                     argv[0]);
        return 2;
    }
    bool build = false;
    int rounds = 1;
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--build") == 0)
            build = true;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            args.emplace_back(argv[i]);
    }

    if (build) {
        const auto started = Clock::now();
        std::size_t bytes = 0;
        if (const auto tables = solver::buildPatternTables()) {
            for (const auto &table : *tables)
                bytes += table.size();
        }
        std::printf("tables built in %.2f s, %zu bytes\n", secondsSince(started), bytes);
    }

    const auto loadStart = Clock::now();
    const auto loaded = solver::PatternTables::load(QString::fromLocal8Bit(argv[1]));
    if (!loaded.tables) {
        std::fprintf(stderr, "tables refused (%d)\n", int(loaded.refusal));
        return 1;
    }
    std::printf("tables read and checked in %.3f s: %zu bytes in memory\n", secondsSince(loadStart),
                loaded.tables->bytes());
    const solver::Solver solver(loaded.tables);

    std::vector<Case> boards;
    if (args.size() == 3 && args[0] == "--random") {
        boards = randomBoards(std::stoi(args[1]), unsigned(std::stoul(args[2])));
    } else {
        std::ifstream file;
        if (!args.empty())
            file.open(args[0]);
        std::istream &in = args.empty() ? std::cin : file;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            const auto b = parseLine(line);
            if (!b || !game::isSolvable(b->board)) {
                std::fprintf(stderr, "not a solvable board: %s\n", line.c_str());
                return 1;
            }
            boards.push_back(*b);
        }
    }

    const Pass first = solveAll(solver, boards, true);
    if (first.times.empty())
        return 1;
    std::printf("boards %zu  total length %d  mean nodes %.0f  total %.3f s  median %.4f s  "
                "worst %.4f s  peak memory %ld kB  %s\n",
                first.times.size(), first.totalLength,
                double(first.totalNodes) / double(first.times.size()), first.total(),
                benchstats::median(first.times),
                *std::max_element(first.times.begin(), first.times.end()),
                benchstats::statusKilobytes("VmHWM:").value_or(-1),
                first.allChecked ? "every solution checked" : "SOME SOLUTIONS WRONG");

    // further rounds on the same boards, for a median that one busy moment cannot sway
    if (rounds > 1) {
        std::vector<double> totals{first.total()};
        bool allChecked = first.allChecked;
        while (int(totals.size()) < rounds) {
            const Pass again = solveAll(solver, boards, false);
            totals.push_back(again.total());
            allChecked = allChecked && again.allChecked;
        }
        std::printf("rounds %d  total per round: least %.3f s  median %.3f s  most %.3f s\n",
                    rounds, *std::min_element(totals.begin(), totals.end()),
                    benchstats::median(totals), *std::max_element(totals.begin(), totals.end()));
        return allChecked ? 0 : 1;
    }
    return first.allChecked ? 0 : 1;
}
