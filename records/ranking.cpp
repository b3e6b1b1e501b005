// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ranking.h"

#include "records/solverules.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>
#include <tuple>

namespace records {

namespace {

// A file's count may be 2^53, and a thousand pictures of such counts sum past 64 bits:
// the sum stops at the largest rather than wrap to a negative count.
void addCount(std::int64_t &sum, std::int64_t count)
{
    if (qAddOverflow(sum, count, &sum))
        sum = std::numeric_limits<std::int64_t>::max();
}

} // namespace

Tally &Tally::operator+=(const Tally &other)
{
    addCount(started, other.started);
    addCount(won, other.won);
    addCount(givenUp, other.givenUp);
    addCount(unsolvable, other.unsolvable);
    return *this;
}

bool helped(const Win &win)
{
    return win.hintUsed || win.undoUsed;
}

bool ranksBefore(const Win &a, const Win &b)
{
    return std::tuple(helped(a), a.seconds, a.moves, a.date, a.picture, a.side) <
           std::tuple(helped(b), b.seconds, b.moves, b.date, b.picture, b.side);
}

QList<Win> best(QList<Win> wins, int count)
{
    std::stable_sort(wins.begin(), wins.end(), ranksBefore);
    if (wins.size() > count)
        wins.resize(count);
    return wins;
}

PictureRecords recordsOf(const Records &records, const Puzzle &puzzle)
{
    const auto kept = records.puzzles.find(puzzle);
    return kept == records.puzzles.end() ? PictureRecords{} : kept->second;
}

// Every win among the best of all pictures is among the best of its own picture, so
// the kept ones are enough.
QList<Win> bestOverall(const Records &records, int side)
{
    QList<Win> all;
    for (const auto &[puzzle, kept] : records.puzzles) {
        if (puzzle.side == side)
            all += kept.best;
    }
    return best(all);
}

Tally overallTally(const Records &records, int side)
{
    Tally sum;
    for (const auto &[puzzle, kept] : records.puzzles) {
        if (puzzle.side == side)
            sum += kept.tally;
    }
    return sum;
}

namespace {

// The solve of a game that was won or given up, on the game's side and with its end.
std::optional<Solve> solveOf(const GameEnd &game)
{
    const bool won = game.outcome == Outcome::Won;
    if (!game.solve || (!won && game.outcome != Outcome::GivenUp))
        return std::nullopt;
    // a game is added as it ends: a given-up one has no date of its own
    const QDateTime ended = game.win ? game.win->date : QDateTime::currentDateTimeUtc();
    // kept to the second, as the file writes it
    Solve solve{wholeSeconds(ended.toUTC()).toUTC(), *game.solve};
    solve.log.side = game.side;
    solve.log.end = won ? game::SolveEnd::Solved : game::SolveEnd::GivenUp;
    if (!keepsTheRules(solve.log))
        return std::nullopt;
    return solve;
}

} // namespace

void add(Records &records, const GameEnd &game)
{
    if (!grid::SquareGrid::isSide(game.side))
        return;
    PictureRecords &kept = records.puzzles[{game.picture, game.side}];
    ++kept.tally.started;
    if (game.unsolvableDeal)
        ++kept.tally.unsolvable;
    switch (game.outcome) {
    case Outcome::Won:
        ++kept.tally.won;
        if (game.win) {
            Win win = *game.win;
            // to the second, as the file keeps it
            win.date = wholeSeconds(win.date);
            win.picture = game.picture;
            win.side = game.side;
            kept.best = best(kept.best + QList<Win>{win});
        }
        break;
    case Outcome::GivenUp:
        ++kept.tally.givenUp;
        break;
    case Outcome::Completed:
    case Outcome::Left:
        break;
    }
    if (auto solve = solveOf(game))
        kept.solves.append(std::move(*solve));
}

} // namespace records
