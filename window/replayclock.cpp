// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/replayclock.h"

#include <algorithm>

// Measures milliseconds from its construction and turns each wanted moment into a single-shot
// wait.
SteadyReplayClock::SteadyReplayClock(QObject *parent)
    : ReplayClock(parent)
{
    m_elapsed.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplayClock::woke);
}

void SteadyReplayClock::wakeAt(std::int64_t ms)
{
    // A moment already past gives 0, a wake-up without delay.
    m_timer.start(int(std::clamp<std::int64_t>(ms - now(), 0, 24 * 3600 * 1000)));
}
