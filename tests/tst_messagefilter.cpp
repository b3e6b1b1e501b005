// SPDX-License-Identifier: GPL-3.0-or-later
// The filter drops the sound libraries' messages and passes every other one on.
#include "fixtures/messagecapture.h"
#include "sound/messagefilter.h"

#include <QLoggingCategory>
#include <QTest>

using messagecapture::passedOn;

namespace {

Q_LOGGING_CATEGORY(multimedia, "qt.multimedia.audio")
Q_LOGGING_CATEGORY(pulse, "pulse.stream")
Q_LOGGING_CATEGORY(widgets, "qt.widgets")

} // namespace

// Each test sends messages through the filter and then compares passedOn, the list kept by the
// capturing handler, with the messages that should have come through. QtTest calls init() before
// each test function and each data row, so no test sees what an earlier one left in the list.
class TestMessageFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { passedOn.clear(); }
    void soundMessagesAreDropped();
    void otherMessagesPassOn();
    void categoriesOfTheSoundLibraries_data();
    void categoriesOfTheSoundLibraries();
};

void TestMessageFilter::initTestCase()
{
    // The capture has to be in place before the filter: qInstallMessageHandler() replaces the
    // handler in force, so installed afterwards it would push the filter out.
    qInstallMessageHandler(messagecapture::capture);
    soundmessages::installFilter();
    soundmessages::installFilter(); // once only: a second would chain to itself
}

void TestMessageFilter::soundMessagesAreDropped()
{
    {
        const soundmessages::BackendCall call;
        // Plain messages carry the category default, which the table below rates as no sound
        // category, so only the living BackendCall can get these two dropped.
        qWarning("No audio device detected");
        const soundmessages::BackendCall nested;
        qCritical("PulseAudioService: pa_context_connect() failed");
    }
    qCWarning(multimedia, "stream error");
    qCWarning(pulse, "underflow");
    QCOMPARE(passedOn, QStringList());
}

void TestMessageFilter::otherMessagesPassOn()
{
    {
        // Created and destroyed before the messages, this call must leave no mark behind: the
        // plain warning after the block has to come through.
        const soundmessages::BackendCall call;
    }
    qWarning("a picture cannot be read");
    qCWarning(widgets, "layout");
    QCOMPARE(passedOn, (QStringList{"a picture cannot be read", "layout"}));
}

void TestMessageFilter::categoriesOfTheSoundLibraries_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<bool>("sound");

    QTest::newRow("multimedia") << QByteArray("qt.multimedia.ffmpeg") << true;
    QTest::newRow("audio") << QByteArray("qt.audio.sink") << true;
    QTest::newRow("pulse") << QByteArray("pulse") << true;
    QTest::newRow("default") << QByteArray("default") << false;
    QTest::newRow("qpa") << QByteArray("qt.qpa.xcb") << false;
    QTest::newRow("a name merely containing audio") << QByteArray("app.audio") << false;
}

void TestMessageFilter::categoriesOfTheSoundLibraries()
{
    QFETCH(QByteArray, category);
    QFETCH(bool, sound);
    QCOMPARE(soundmessages::isSoundCategory(category.constData()), sound);
}

QTEST_GUILESS_MAIN(TestMessageFilter)
#include "tst_messagefilter.moc"
