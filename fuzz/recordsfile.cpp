// SPDX-License-Identifier: GPL-3.0-or-later
// The records file on any bytes: read, it is either refused as a whole or gives records
// that keep the format's rules (counts from 0, at most ten wins a picture and side, best
// first, every side one a board can have, every solve one that replays from its deal on
// its puzzle's side), and those records written again read back the same, whether each
// puzzle's solves are encoded afresh or taken from what was encoded before.
#include "records/recordsfile.h"
#include "check.h"
#include "records/ranking.h"
#include "records/solvebound.h"
#include "records/solvejson.h"
#include "records/solverules.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const records::ReadResult read = records::fromJson(bytes);
    FUZZ_CHECK(read.state == records::FileState::Readable ||
               read.state == records::FileState::Corrupt ||
               read.state == records::FileState::Newer);
    if (read.state != records::FileState::Readable) {
        FUZZ_CHECK(read.records.puzzles.empty());
        return 0;
    }
    for (const auto &[puzzle, kept] : read.records.puzzles) {
        FUZZ_CHECK(!puzzle.picture.isEmpty());
        FUZZ_CHECK(grid::SquareGrid::isSide(puzzle.side));
        FUZZ_CHECK(kept.tally.started >= 0 && kept.tally.won >= 0 && kept.tally.givenUp >= 0 &&
                   kept.tally.unsolvable >= 0);
        FUZZ_CHECK(kept.best.size() <= records::BestCount);
        FUZZ_CHECK(records::best(kept.best) == kept.best);
        for (const records::Win &win : kept.best)
            FUZZ_CHECK(win.picture == puzzle.picture && win.side == puzzle.side &&
                       win.seconds >= 0 && win.moves >= 0);
        for (const records::Solve &solve : kept.solves)
            FUZZ_CHECK(solve.log.side == puzzle.side && records::keepsTheRules(solve.log) &&
                       solve.date.isValid() && solve.date.time().msec() == 0);
    }
    FUZZ_CHECK(read.droppedSolves >= 0);
    const QByteArray json = records::toJson(read.records);
    const records::ReadResult again = records::fromJson(json);
    FUZZ_CHECK(again.state == records::FileState::Readable);
    FUZZ_CHECK(again.records == read.records);
    FUZZ_CHECK(again.droppedSolves == 0);

    // encoded once into the arrays, then again from them after the bound thinned some
    records::SolveArrays arrays;
    FUZZ_CHECK(records::toJson(read.records, &arrays) == json);
    records::Records thinned = read.records;
    records::keepWithin(thinned, {3, 10});
    FUZZ_CHECK(records::toJson(thinned, &arrays) == records::toJson(thinned));
    return 0;
}
