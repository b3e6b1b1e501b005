// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/replay.h"

#include "game/solvemoves.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A line slide is logged as one move per tile, all in one direction at one moment.
bool continuesStep(const LoggedMove &move, const LoggedMove &first)
{
    return move.direction == first.direction && move.ms == first.ms;
}

} // namespace

std::optional<Replay> Replay::of(const SolveLog &log)
{
    std::optional<board::Board> board = dealOf(log);
    if (!board || log.moves.empty() || firstIllegalMove(*board, log.moves))
        return std::nullopt;
    Replay replay;
    replay.m_log = log;
    replay.m_boards.push_back(*board);
    for (std::size_t i = 0; i < log.moves.size();) {
        ReplayStep step;
        step.firstMove = i;
        step.ms = log.moves[i].ms;
        const LoggedMove &first = log.moves[i];
        for (; i < log.moves.size() && continuesStep(log.moves[i], first); ++i) {
            const int gap =
                int(std::ranges::find(*board, board->grid().gapTile()) - board->begin());
            const int from = *makeMove(*board, first.direction);
            const int tile = (*board)[std::size_t(gap)];
            step.slides.push_back({Slide{tile, from, gap}, tile == gap});
        }
        // the ding tells that a picture came up, whichever tile of the line it is on
        const bool anyHome = std::ranges::any_of(step.slides, &TileSlide::pictureShown);
        step.cue = anyHome ? Cue::Ding : Cue::Click;
        replay.m_steps.push_back(std::move(step));
        replay.m_boards.push_back(*board);
    }
    return replay;
}

std::int32_t Replay::movesAfter(std::size_t steps) const
{
    if (steps == 0)
        return 0;
    const ReplayStep &last = m_steps.at(steps - 1);
    return std::int32_t(last.firstMove + last.slides.size());
}

std::int64_t Replay::dueMs(std::size_t k, ReplayPace pace) const
{
    const ReplayStep &due = m_steps.at(k);
    if (!pace.tilesPerSecond)
        return due.ms;
    return std::llround(double(due.firstMove) * 1000.0 / *pace.tilesPerSecond);
}

std::optional<Cue> Replay::endCue() const
{
    if (board::isSolved(m_boards.back()))
        return Cue::Tada;
    if (m_log.end == SolveEnd::GivenUp)
        return Cue::Chimes;
    return std::nullopt;
}

} // namespace game
