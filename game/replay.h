// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "game/cues.h"
#include "game/gamemodel.h"
#include "game/solvelog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A logged game played back from its deal, without any window or clock: the board after
// each step, what the step slid, its cue, and when it is due at the chosen pace.
namespace game {

// How fast a replay plays: at the solve's own pace (every step at its logged time) or
// at a steady number of tiles a second.
struct ReplayPace {
    std::optional<double> tilesPerSecond;

    static ReplayPace own() { return {}; }
    static ReplayPace steady(double tps) { return {tps}; }
};

// One step of a replay: a slide as the player made it, a single tile or a whole line (the
// log's moves in one direction at one moment), with the one cue the board's rules give it.
struct ReplayStep {
    // Every tile that slid, the gap's old neighbour first, as a click reports them.
    std::vector<TileSlide> slides;
    Cue cue = Cue::Click;
    // The first of the step's moves in the log, and its logged time.
    std::size_t firstMove = 0;
    std::int32_t ms = 0;
};

class Replay {
public:
    // The log's moves as steps from its deal; nothing when the log cannot be played back:
    // a deal that is no board of its side, a move with no tile to slide, or no moves kept.
    static std::optional<Replay> of(const SolveLog &log);

    const SolveLog &log() const { return m_log; }
    const board::Board &deal() const { return m_boards.front(); }
    std::size_t stepCount() const { return m_steps.size(); }
    const ReplayStep &step(std::size_t k) const { return m_steps.at(k); }
    // The board once this many steps are played (0: the deal).
    const board::Board &boardAfter(std::size_t steps) const { return m_boards.at(steps); }
    // The moves counted once this many steps are played: a line counts each tile.
    std::int32_t movesAfter(std::size_t steps) const;
    // When step k is due, in milliseconds from the replay's start: its logged time at the
    // solve's own pace; at a steady pace, its first move's index at that many a second.
    std::int64_t dueMs(std::size_t k, ReplayPace pace) const;
    // The cue that follows the last step: the fanfare of a solved board, the chimes of a
    // game given up; nothing for a game that ended otherwise.
    std::optional<Cue> endCue() const;

private:
    Replay() = default;

    SolveLog m_log;
    std::vector<ReplayStep> m_steps;
    std::vector<board::Board> m_boards;
};

} // namespace game
