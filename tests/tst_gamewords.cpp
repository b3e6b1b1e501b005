// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/languages.h"
#include "window/gamewords.h"

#include <QCoreApplication>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(game::Ending)

class TestGameWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moveCaption_data();
    void moveCaption();
    void timeCaption_data();
    void timeCaption();
    void resultLines_data();
    void resultLines();
    void resultLinesTranslated_data();
    void resultLinesTranslated();
};

void TestGameWords::moveCaption_data()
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

void TestGameWords::moveCaption()
{
    QFETCH(int, moves);
    QFETCH(QString, caption);
    QCOMPARE(GameWords::moveCaption(static_cast<std::int16_t>(moves)), caption);
}

void TestGameWords::timeCaption_data()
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

void TestGameWords::timeCaption()
{
    QFETCH(int, seconds);
    QFETCH(QString, caption);
    QCOMPARE(GameWords::timeCaption(seconds), caption);
}

// Untranslated, the result dialog's lines are the source texts exactly.
void TestGameWords::resultLines_data()
{
    QTest::addColumn<game::Ending>("ending");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("timeLine");
    using game::Ending;
    QTest::newRow("win") << Ending::Win << 7 << "You Success! Congratulation!"
                         << "Time is 00:00:07";
    QTest::newRow("win after an hour") << Ending::Win << 3661 << "You Success! Congratulation!"
                                       << "Time is 01:01:01";
    QTest::newRow("give up at 0") << Ending::GiveUp << 0 << "もうギブアップ？"
                                  << "Time is 00:00:00";
    QTest::newRow("give up at 300") << Ending::GiveUp << 300 << "もうギブアップ？"
                                    << "Time is 00:05:00";
    QTest::newRow("give up at 301") << Ending::GiveUp << 301 << "次はがんばってね！"
                                    << "Time is 00:05:01";
    QTest::newRow("give up beyond 16 bits") << Ending::GiveUp << 70000 << "次はがんばってね！"
                                            << "Time is 19:26:40";
}

void TestGameWords::resultLines()
{
    QFETCH(game::Ending, ending);
    QFETCH(int, seconds);
    QFETCH(QString, headline);
    QFETCH(QString, timeLine);
    const game::Result result{game::Cue::Tada, ending, seconds};
    QCOMPARE(GameWords::headline(result), headline);
    QCOMPARE(GameWords::timeLine(result.seconds), timeLine);
}

// With a language's translation installed the same values are worded in it, the
// padded counters and the clock kept as they are.
void TestGameWords::resultLinesTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<game::Ending>("ending");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("timeLine");
    QTest::addColumn<QString>("moves");
    using game::Ending;
    QTest::newRow("en early") << "en" << Ending::GiveUp << 300 << "Giving up already?"
                              << "Time is 00:05:00"
                              << "Move:  0";
    QTest::newRow("en late") << "en" << Ending::GiveUp << 301 << "Better luck next time!"
                             << "Time is 00:05:01"
                             << "Move:  0";
    QTest::newRow("de win") << "de" << Ending::Win << 59 << "Geschafft! Glückwunsch!"
                            << "Zeit: 00:00:59"
                            << "Züge:  0";
    QTest::newRow("ja keeps the source") << "ja" << Ending::GiveUp << 0 << "もうギブアップ？"
                                         << "Time is 00:00:00"
                                         << "Move:  0";
}

void TestGameWords::resultLinesTranslated()
{
    QFETCH(QString, language);
    QFETCH(game::Ending, ending);
    QFETCH(int, seconds);
    QFETCH(QString, headline);
    QFETCH(QString, timeLine);
    QFETCH(QString, moves);
    const languages::Translation translation(language);
    QVERIFY(translation.loaded());
    const game::Result result{game::Cue::Chimes, ending, seconds};
    QCOMPARE(GameWords::headline(result), headline);
    QCOMPARE(GameWords::timeLine(result.seconds), timeLine);
    QCOMPARE(GameWords::moveCaption(0), moves);
}

QTEST_GUILESS_MAIN(TestGameWords)
#include "tst_gamewords.moc"
