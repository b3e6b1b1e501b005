// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamemodel.h"
#include "game/solvelog.h"

#include <QObject>

#include <memory>
#include <optional>

class ShortestSearch;
namespace solver {
class AnySizeSolver;
}

// What a solve's moves are timed by: QElapsedTimer's two calls, so that tests can give
// the moments themselves rather than wait on the wall clock.
class SolveClock {
public:
    virtual ~SolveClock() = default;
    virtual void start() = 0;
    // Milliseconds since start().
    virtual qint64 elapsed() const = 0;
};

// Every game as it is played, move by move (game::SolveLog): the deal at Start, each tile
// that slid with its time from the first move, and at the end the summary and the deal's
// shortest length, searched in the background from the deal on (ShortestSearch) and taken
// only if it is known by then. A win by sliding and a give-up make a log; a completion by
// the strip, a game left by closing and a new board make none.
class SolveRecorder : public QObject {
    Q_OBJECT
public:
    // Reads the game's board and counters as the window changes them.
    explicit SolveRecorder(const game::GameModel &game, QObject *parent = nullptr);
    ~SolveRecorder() override;

    void setClock(std::unique_ptr<SolveClock> clock);
    ShortestSearch &shortestSearch() { return *m_search; }

    // A game was dealt: a new log, and the deal's shortest searched for by solver.
    void dealt(std::shared_ptr<solver::AnySizeSolver> solver);
    // The tiles a click, key, Hint or Undo slid.
    void moved(const game::ClickOutcome &outcome);
    // The game ended so: its log, also told by solveFinished; nothing without a game.
    std::optional<game::SolveLog> finish(game::SolveEnd end);
    // The game ends as no solve, or the board it was dealt on goes: nothing is kept.
    void drop();
    // The game waits, as its clock does while the board shows a replay: the time until
    // resume() is no part of the solve's.
    void pause();
    void resume();
    // The shortest length of the deal being played, once the search found it.
    std::optional<int> shortest() const { return m_shortest; }

Q_SIGNALS:
    void solveFinished(const game::SolveLog &log);

private:
    // The counters and help as the game shows them now.
    void noteSummary();

    const game::GameModel &m_game;
    std::unique_ptr<SolveClock> m_clock;
    ShortestSearch *m_search;
    std::optional<game::SolveLog> m_log;
    std::optional<int> m_shortest;
    qint64 m_waitedMs = 0; // paused since the first move
    std::optional<qint64> m_pausedAt;
};
