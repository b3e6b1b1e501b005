// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/replay.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>

class ReplayClock;

// A replay as time plays it: each step once it is due at the chosen pace, paused,
// stepped by hand or stopped. It shows nothing; the window shows what it emits.
class ReplayController : public QObject {
    Q_OBJECT
public:
    // Keeps time by the steady system clock until told otherwise.
    explicit ReplayController(QObject *parent = nullptr);

    // The deal shows this long before the first move, so that it can be seen at all.
    static constexpr std::int64_t LeadInMs = 1000;

    // The clock to keep time by from the next replay on (the controller does not own it).
    void setClock(ReplayClock *clock);

    bool active() const { return m_replay.has_value(); }
    bool paused() const { return m_paused; }
    // Every step is played; the last board stays until stop().
    bool finished() const { return active() && m_played == m_replay->stepCount(); }
    const game::Replay &replay() const { return *m_replay; }
    std::size_t played() const { return m_played; }
    game::ReplayPace pace() const { return m_pace; }
    // The solve's time the clock shows: at its own pace the time the replay has reached,
    // second by second; at a steady one the logged time of the step played last.
    std::int32_t solveSeconds() const;

    // Begins a replay at its deal (started follows), replacing one that is going on.
    void begin(game::Replay replay, game::ReplayPace pace);
    // Goes on at this pace from the step played last.
    void setPace(game::ReplayPace pace);
    void setPaused(bool paused);
    // Pauses, and plays the next step at once.
    void step();
    // Ends the replay (stopped follows); nothing without one.
    void stop();

Q_SIGNALS:
    void started();
    // Step k, counted from 0, was just played.
    void stepPlayed(std::size_t k);
    // After the last step's.
    void finishedPlaying();
    void pausedChanged(bool paused);
    // The clock's second changed.
    void solveSecondsChanged(std::int32_t seconds);
    void stopped();

private:
    // Where the replay stands in its own time: what the pace makes of the clock's time
    // since the last resumption, from the point it had reached then.
    std::int64_t position() const;
    void playDue();
    void playNext();
    void scheduleNext();
    void updateClock();

    ReplayClock *m_steady;
    ReplayClock *m_clock;
    std::optional<game::Replay> m_replay;
    game::ReplayPace m_pace;
    std::size_t m_played = 0;
    bool m_paused = false;
    std::int64_t m_reached = 0;
    std::int64_t m_resumedAt = 0;
    std::int32_t m_shownSeconds = 0;
};
