// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

// A timer told by its interval alone: 0 stops it, a new value starts it anew with
// that period, and the value it already has changes nothing (so a running period
// keeps its rhythm).
class WindowTimer : public QObject {
    Q_OBJECT
public:
    // Made running with a one-second period, like a freshly placed timer.
    explicit WindowTimer(QObject *parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    bool isActive() const { return m_timer.isActive(); }
    // Milliseconds to the next tick, -1 while stopped.
    int remainingTime() const { return m_timer.remainingTime(); }

Q_SIGNALS:
    void timeout();

private:
    QTimer m_timer;
    int m_interval = 1000;
};
