// SPDX-License-Identifier: GPL-3.0-or-later
// A solve's line of text on any bytes: it is refused with one of its faults, or it gives
// a solve whose every move can be made from its deal and that a replay plays; that solve
// written again reads back the same, and its line is the one way of writing it.
#include "game/solvenotation.h"
#include "check.h"
#include "game/replay.h"
#include "game/solvemoves.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const game::ParsedSolve parsed = game::parseSolve(line);
    if (!parsed.log) {
        FUZZ_CHECK(parsed.fault >= game::NotationFault::TooLong &&
                   parsed.fault <= game::NotationFault::Time);
        FUZZ_CHECK(parsed.fault == game::NotationFault::IllegalMove || parsed.move == 0);
        return 0;
    }
    const game::SolveLog &log = *parsed.log;
    const std::optional<board::Board> deal = game::dealOf(log);
    FUZZ_CHECK(deal);
    FUZZ_CHECK(!game::firstIllegalMove(*deal, log.moves));
    FUZZ_CHECK(log.moves.size() <= game::MaxMoves);
    FUZZ_CHECK(log.moveCount == std::int32_t(log.moves.size()));
    for (std::size_t i = 1; i < log.moves.size(); ++i)
        FUZZ_CHECK(log.moves[i - 1].ms <= log.moves[i].ms && log.moves[i].ms <= log.ms);
    if (!log.moves.empty()) {
        const std::optional<game::Replay> replay = game::Replay::of(log);
        FUZZ_CHECK(replay);
        FUZZ_CHECK(replay->movesAfter(replay->stepCount()) == log.moveCount);
        FUZZ_CHECK(board::isSolved(replay->boardAfter(replay->stepCount())) ==
                   (log.end == game::SolveEnd::Solved));
    }
    const QString written = game::formatSolve(log);
    const game::ParsedSolve again = game::parseSolve(written);
    FUZZ_CHECK(again.log);
    FUZZ_CHECK(again.log->side == log.side && again.log->deal == log.deal);
    FUZZ_CHECK(again.log->moves == log.moves && again.log->ms == log.ms);
    FUZZ_CHECK(again.log->end == log.end);
    FUZZ_CHECK(game::formatSolve(*again.log) == written);
    return 0;
}
