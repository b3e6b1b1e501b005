// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowtimer.h"

// Relays a QTimer's ticks as its own signal and, once running, restarts or stops it only when the
// interval changes.
WindowTimer::WindowTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::timeout);
    m_timer.start(m_interval);
}

void WindowTimer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    // A negative value also stops it, yet interval() returns it unchanged.
    if (m_interval <= 0)
        m_timer.stop();
    else
        m_timer.start(m_interval);
}
