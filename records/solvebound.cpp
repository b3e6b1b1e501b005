// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/solvebound.h"

#include <algorithm>
#include <vector>

namespace records {

namespace {

struct Kept {
    qint64 date;
    Solve *solve;
};

// Every solve of the file, oldest first: by date, and in its puzzle's order (oldest
// first already) where dates are the same.
std::vector<Kept> oldestFirst(Records &records)
{
    std::vector<Kept> all;
    for (auto &[puzzle, kept] : records.puzzles) {
        for (Solve &solve : kept.solves)
            all.push_back({solve.date.toMSecsSinceEpoch(), &solve});
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Kept &a, const Kept &b) { return a.date < b.date; });
    return all;
}

} // namespace

void keepWithin(Records &records, SolveBound bound)
{
    std::int64_t solves = 0;
    std::int64_t moves = 0;
    for (const auto &[puzzle, kept] : records.puzzles) {
        solves += kept.solves.size();
        for (const Solve &solve : kept.solves)
            moves += std::int64_t(solve.log.moves.size());
    }
    if (solves <= bound.solves && moves <= bound.loggedMoves)
        return;

    const std::vector<Kept> all = oldestFirst(records);
    const auto thin = [&moves](Solve &solve) {
        moves -= std::int64_t(solve.log.moves.size());
        solve.log.moves.clear();
        solve.log.moves.shrink_to_fit();
    };
    // a solve longer than the whole bound is never kept whole: the older ones would be
    // thinned for nothing before it
    for (const Kept &kept : all) {
        if (std::int64_t(kept.solve->log.moves.size()) > bound.loggedMoves)
            thin(*kept.solve);
    }
    for (auto it = all.begin(); moves > bound.loggedMoves && it != all.end(); ++it)
        thin(*it->solve);
    if (solves <= bound.solves)
        return;
    // marked by a side no board has, then taken out of each puzzle's list in one pass
    for (auto it = all.begin(); solves > bound.solves; ++it, --solves)
        it->solve->log.side = 0;
    for (auto &[puzzle, kept] : records.puzzles)
        kept.solves.removeIf([](const Solve &solve) { return solve.log.side == 0; });
}

} // namespace records
