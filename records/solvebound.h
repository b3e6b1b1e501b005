// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <cstdint>

// How much of the solves one records file keeps: enough for years of daily play, little
// enough that the file stays well inside what a read takes (MaxFileSize) and a win's
// write stays quick. Beyond it the oldest solves give way, never a best win or a count.
namespace records {

struct SolveBound {
    // Solves of every picture and side together, whole or summary.
    int solves = 0;
    // Logged moves of the solves kept whole, together.
    std::int64_t loggedMoves = 0;
};

// Some 4 x 4 solves' moves make a kilobyte or so in the file, a summary a few hundred
// bytes: the file stays under 6 MB for all but the slowest players.
inline constexpr SolveBound FileBound{10'000, 400'000};

// The records within the bound: first a solve of more moves than the bound holds and
// then the oldest whole solves are thinned to their summary, until the moves kept fit;
// then the oldest summaries are dropped, until the solves do. Oldest by date, in the
// order kept where dates are equal.
void keepWithin(Records &records, SolveBound bound);

} // namespace records
