// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

// The time a replay keeps: milliseconds that only go forward, and a wake-up at a given
// one. The window's clock follows the steady system clock; a test's is moved by hand.
class ReplayClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::int64_t now() const = 0;
    // woke() comes once now() has reached ms; a later call replaces the wake-up.
    virtual void wakeAt(std::int64_t ms) = 0;
    virtual void cancel() = 0;

Q_SIGNALS:
    void woke();
};

// The steady clock of the system, woken by a precise single-shot timer.
class SteadyReplayClock : public ReplayClock {
    Q_OBJECT
public:
    explicit SteadyReplayClock(QObject *parent = nullptr);

    std::int64_t now() const override { return m_elapsed.elapsed(); }
    void wakeAt(std::int64_t ms) override;
    void cancel() override { m_timer.stop(); }

private:
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};
