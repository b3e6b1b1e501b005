// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowtimer.h"

#include <QSignalSpy>
#include <QTest>

class TestWindowTimer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsRunningAtOneSecond();
    void zeroStops();
    void newIntervalRestarts();
    void sameIntervalKeepsTheRhythm();
};

void TestWindowTimer::startsRunningAtOneSecond()
{
    WindowTimer timer;
    QCOMPARE(timer.interval(), 1000);
    QVERIFY(timer.isActive());
}

void TestWindowTimer::zeroStops()
{
    WindowTimer timer;
    timer.setInterval(10);
    QSignalSpy ticks(&timer, &WindowTimer::timeout);
    QVERIFY(ticks.wait(1000));
    timer.setInterval(0);
    QVERIFY(!timer.isActive());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
}

void TestWindowTimer::newIntervalRestarts()
{
    WindowTimer timer;
    timer.setInterval(0);
    timer.setInterval(20);
    QVERIFY(timer.isActive());
    QSignalSpy ticks(&timer, &WindowTimer::timeout);
    QVERIFY(ticks.wait(1000));
}

void TestWindowTimer::sameIntervalKeepsTheRhythm()
{
    // Setting the running interval again must not push the next tick back: with a
    // restart every 30 ms a 100 ms timer would never fire.
    WindowTimer timer;
    timer.setInterval(100);
    QSignalSpy ticks(&timer, &WindowTimer::timeout);
    for (int i = 0; i < 20 && ticks.isEmpty(); ++i) {
        QTest::qWait(30);
        timer.setInterval(100);
    }
    QVERIFY(!ticks.isEmpty());
}

QTEST_GUILESS_MAIN(TestWindowTimer)
#include "tst_windowtimer.moc"
