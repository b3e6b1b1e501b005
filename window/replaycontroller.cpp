// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/replaycontroller.h"

#include "window/replayclock.h"

#include <algorithm>

// Plays a replay by asking a clock for one wake-up at a time. Each wake-up enters playDue(), which
// emits the steps that are due, updates the shown second and schedules the next wake-up. Position
// is m_reached plus the clock time since m_resumedAt, so pausing, stepping and changing pace work
// by rewriting these two.
ReplayController::ReplayController(QObject *parent)
    : QObject(parent)
    , m_steady(new SteadyReplayClock(this))
    , m_clock(m_steady)
{
    connect(m_steady, &ReplayClock::woke, this, &ReplayController::playDue);
}

void ReplayController::setClock(ReplayClock *clock)
{
    m_clock->cancel();
    disconnect(m_clock, &ReplayClock::woke, this, &ReplayController::playDue);
    m_clock = clock ? clock : m_steady;
    connect(m_clock, &ReplayClock::woke, this, &ReplayController::playDue);
}

void ReplayController::begin(game::Replay replay, game::ReplayPace pace)
{
    stop();
    m_replay = std::move(replay);
    m_pace = pace;
    m_played = 0;
    m_paused = false;
    // The position starts at -1000 and reaches 0 after the lead-in.
    m_reached = -LeadInMs;
    m_resumedAt = m_clock->now();
    m_shownSeconds = 0;
    Q_EMIT started();
    Q_EMIT pausedChanged(false);
    playDue();
}

std::int32_t ReplayController::solveSeconds() const
{
    if (!active())
        return 0;
    const std::int32_t total = m_replay->log().ms;
    if (finished())
        return total / 1000;
    if (!m_pace.tilesPerSecond)
        return std::int32_t(std::clamp<std::int64_t>(position(), 0, total) / 1000);
    return m_played == 0 ? 0 : m_replay->step(m_played - 1).ms / 1000;
}

void ReplayController::updateClock()
{
    if (!active() || solveSeconds() == m_shownSeconds)
        return;
    m_shownSeconds = solveSeconds();
    Q_EMIT solveSecondsChanged(m_shownSeconds);
}

std::int64_t ReplayController::position() const
{
    if (m_paused)
        return m_reached;
    return m_reached + (m_clock->now() - m_resumedAt);
}

void ReplayController::setPace(game::ReplayPace pace)
{
    m_pace = pace;
    if (!active() || m_played == 0)
        return;
    // the next step keeps its distance from the last one played, at the new pace
    m_reached = m_replay->dueMs(m_played - 1, m_pace);
    m_resumedAt = m_clock->now();
    updateClock();
    if (!m_paused)
        playDue();
}

void ReplayController::setPaused(bool paused)
{
    if (!active() || paused == m_paused)
        return;
    // Read before m_paused and m_resumedAt change, since position() depends on both. With 3000
    // reached and 500 ms run since, a pause stores 3500.
    m_reached = position();
    m_resumedAt = m_clock->now();
    m_paused = paused;
    Q_EMIT pausedChanged(paused);
    if (paused)
        m_clock->cancel();
    else
        playDue();
}

void ReplayController::step()
{
    if (!active())
        return;
    setPaused(true);
    if (finished())
        return;
    playNext();
    // A slot of stepPlayed may have stopped the replay, leaving m_played at 0 and no step to look
    // up. The maximum keeps the position from moving back.
    if (active())
        m_reached = std::max(m_reached, m_replay->dueMs(m_played - 1, m_pace));
    updateClock();
}

void ReplayController::stop()
{
    if (!active())
        return;
    m_clock->cancel();
    m_replay.reset();
    m_played = 0;
    Q_EMIT stopped();
}

// Every step due by now, in turn: a clock woken late catches up rather than drifts.
void ReplayController::playDue()
{
    if (!active() || m_paused)
        return;
    const std::int64_t now = position();
    // active() is asked again each round because a slot may call stop(); finished() keeps dueMs()
    // from being asked for a step past the last.
    while (active() && !finished() && m_replay->dueMs(m_played, m_pace) <= now)
        playNext();
    updateClock();
    scheduleNext();
}

void ReplayController::playNext()
{
    // Counted before the signal, so slots see the step as played.
    const std::size_t k = m_played++;
    Q_EMIT stepPlayed(k);
    if (finished())
        Q_EMIT finishedPlaying();
}

void ReplayController::scheduleNext()
{
    if (!active() || m_paused || finished())
        return;
    const std::int64_t at = position();
    std::int64_t next = m_replay->dueMs(m_played, m_pace);
    // at its own pace the clock runs between the moves too, as the player's did
    if (!m_pace.tilesPerSecond && at >= 0)
        next = std::min(next, (at / 1000 + 1) * 1000);
    // At own pace, position 2300 with the next step due at 5100 wakes at 3000, after 700 ms, to
    // move the shown second on.
    m_clock->wakeAt(m_clock->now() + std::max<std::int64_t>(0, next - at));
}
