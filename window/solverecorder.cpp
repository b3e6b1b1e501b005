// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/solverecorder.h"

#include "game/hint/shortestsearch.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {

class ElapsedClock : public SolveClock {
public:
    void start() override { m_timer.start(); }
    qint64 elapsed() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

// The way a tile went from its cell into the neighbouring one (a row apart: up or down).
grid::Direction directionOf(const game::Slide &slide, const grid::SquareGrid &grid)
{
    if (slide.to == slide.from - grid.side())
        return grid::Direction::Up;
    if (slide.to == slide.from + grid.side())
        return grid::Direction::Down;
    return slide.to < slide.from ? grid::Direction::Left : grid::Direction::Right;
}

} // namespace

SolveRecorder::SolveRecorder(const game::GameModel &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_clock(std::make_unique<ElapsedClock>())
    , m_search(new ShortestSearch(this))
{
    // the search of an earlier deal, cancelled at this one, never answers
    connect(m_search, &ShortestSearch::found, this,
            [this](const board::Board &, int length) { m_shortest = length; });
}

SolveRecorder::~SolveRecorder() = default;

void SolveRecorder::setClock(std::unique_ptr<SolveClock> clock)
{
    m_clock = std::move(clock);
}

void SolveRecorder::dealt(std::shared_ptr<solver::AnySizeSolver> solver)
{
    const board::Board &deal = m_game.board();
    m_shortest.reset();
    m_pausedAt.reset();
    m_log = game::SolveLog{};
    m_log->side = deal.grid().side();
    m_log->deal.assign(deal.begin(), deal.end());
    m_search->start(deal, std::move(solver));
}

void SolveRecorder::moved(const game::ClickOutcome &outcome)
{
    if (!m_log || outcome.slides.empty())
        return;
    if (m_log->moves.empty()) {
        m_clock->start();
        m_waitedMs = 0;
    }
    // a solve of more than 24 days is timed as 24 days
    const auto ms = std::int32_t(std::min<qint64>(m_clock->elapsed() - m_waitedMs,
                                                  std::numeric_limits<std::int32_t>::max()));
    const grid::SquareGrid &grid = m_game.board().grid();
    for (const game::TileSlide &tile : outcome.slides)
        m_log->moves.push_back({directionOf(tile.slide, grid), ms});
    m_log->ms = ms;
    noteSummary();
}

// Read after every move, as a win resets the counters before the log is finished.
void SolveRecorder::noteSummary()
{
    // the move counter wraps past 32767 as a signed count; it is read unsigned
    m_log->moveCount = static_cast<std::uint16_t>(m_game.moves());
    m_log->hintUsed = m_game.hintUsed();
    m_log->undoUsed = m_game.undoUsed();
}

std::optional<game::SolveLog> SolveRecorder::finish(game::SolveEnd end)
{
    if (!m_log)
        return std::nullopt;
    // a give-up is told while the game still runs: a hint asked since the last move counts
    if (m_game.playing())
        noteSummary();
    game::SolveLog log = *std::exchange(m_log, std::nullopt);
    log.end = end;
    log.shortest = m_shortest;
    m_search->cancel();
    Q_EMIT solveFinished(log);
    return log;
}

void SolveRecorder::pause()
{
    // the clock runs from the first move on
    if (m_log && !m_log->moves.empty() && !m_pausedAt)
        m_pausedAt = m_clock->elapsed();
}

void SolveRecorder::resume()
{
    if (m_pausedAt)
        m_waitedMs += m_clock->elapsed() - *std::exchange(m_pausedAt, std::nullopt);
}

void SolveRecorder::drop()
{
    m_pausedAt.reset();
    m_log.reset();
    m_shortest.reset();
    m_search->cancel();
}
