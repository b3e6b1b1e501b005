// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/countertext.h"
#include "game/gamerules.h"

#include <QTest>

#include <limits>

class TestCounterText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moveCaption_data();
    void moveCaption();
    void timeCaption_data();
    void timeCaption();
    void padsKeepTheirWidth_data();
    void padsKeepTheirWidth();
    void moveCountWrapsInsteadOfOverflowing();
    void clockColour_data();
    void clockColour();
    void giveUpHeadline_data();
    void giveUpHeadline();
};

void TestCounterText::moveCaption_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("caption");
    QTest::newRow("start") << 0 << "Move:  0";
    QTest::newRow("one") << 1 << "Move:  1";
    QTest::newRow("two digits") << 42 << "Move: 42";
    QTest::newRow("three digits") << 999 << "Move:999";
    QTest::newRow("thousand shows last three") << 1000 << "Move:000";
    QTest::newRow("1234") << 1234 << "Move:234";
    QTest::newRow("largest") << 32767 << "Move:767";
    QTest::newRow("wrapped negative") << -32768 << "Move:768";
    QTest::newRow("minus one") << -1 << "Move: -1";
}

void TestCounterText::moveCaption()
{
    QFETCH(int, moves);
    QFETCH(QString, caption);
    QCOMPARE(::moveCaption(static_cast<std::int16_t>(moves)), caption);
}

void TestCounterText::timeCaption_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("zero") << 0 << "Time:00:00:00";
    QTest::newRow("59 s") << 59 << "Time:00:00:59";
    QTest::newRow("one minute") << 60 << "Time:00:01:00";
    QTest::newRow("3661") << 3661 << "Time:01:01:01";
    QTest::newRow("a day does not wrap") << 24 * 3600 << "Time:24:00:00";
    QTest::newRow("99:59:59") << 99 * 3600 + 59 * 60 + 59 << "Time:99:59:59";
    QTest::newRow("100 hours") << 100 * 3600 << "Time:00:00:00";
    QTest::newRow("123 hours") << 123 * 3600 + 4 * 60 + 5 << "Time:23:04:05";
    QTest::newRow("largest count") << std::numeric_limits<std::int32_t>::max() << "Time:23:14:07";
}

void TestCounterText::timeCaption()
{
    QFETCH(int, seconds);
    QFETCH(QString, caption);
    QCOMPARE(::timeCaption(seconds), caption);
}

void TestCounterText::padsKeepTheirWidth_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QString>("zeros");
    QTest::newRow("0 in 2") << 0 << 2 << " 0"
                            << "00";
    QTest::newRow("7 in 2") << 7 << 2 << " 7"
                            << "07";
    QTest::newRow("15 in 2") << 15 << 2 << "15"
                             << "15";
    QTest::newRow("123 in 2") << 123 << 2 << "23"
                              << "23";
    QTest::newRow("5 in 3") << 5 << 3 << "  5"
                            << "005";
}

void TestCounterText::padsKeepTheirWidth()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(QString, spaces);
    QFETCH(QString, zeros);
    QCOMPARE(SpacePad(static_cast<std::int16_t>(n), width), spaces);
    QCOMPARE(ZeroPad(static_cast<std::int16_t>(n), width), zeros);
}

void TestCounterText::moveCountWrapsInsteadOfOverflowing()
{
    QCOMPARE(gamerules::nextMoveCount(0), std::int16_t(1));
    QCOMPARE(gamerules::nextMoveCount(999), std::int16_t(1000));
    QCOMPARE(gamerules::nextMoveCount(32767), std::int16_t(-32768));
    QCOMPARE(gamerules::nextMoveCount(-1), std::int16_t(0));
}

void TestCounterText::clockColour_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("colour");
    using C = gamerules::ClockColour;
    QTest::newRow("1") << 1 << int(C::Green);
    QTest::newRow("180") << 180 << int(C::Green);
    QTest::newRow("181") << 181 << int(C::Yellow);
    QTest::newRow("300") << 300 << int(C::Yellow);
    QTest::newRow("301") << 301 << int(C::Red);
    QTest::newRow("a day") << 86400 << int(C::Red);
}

void TestCounterText::clockColour()
{
    QFETCH(int, seconds);
    QFETCH(int, colour);
    QCOMPARE(int(gamerules::clockColour(seconds)), colour);
}

void TestCounterText::giveUpHeadline_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("headline");
    QTest::newRow("0") << 0 << "もうギブアップ？";
    QTest::newRow("300") << 300 << "もうギブアップ？";
    QTest::newRow("301") << 301 << "次はがんばってね！";
    QTest::newRow("beyond 16 bits") << 70000 << "次はがんばってね！";
}

void TestCounterText::giveUpHeadline()
{
    QFETCH(int, seconds);
    QFETCH(QString, headline);
    QCOMPARE(gamerules::giveUpHeadline(seconds), headline);
}

QTEST_APPLESS_MAIN(TestCounterText)
#include "tst_countertext.moc"
