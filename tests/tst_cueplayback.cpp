// SPDX-License-Identifier: GPL-3.0-or-later
// The cue player with its real back-end on a real sound server: whatever the sink
// played is recorded from its monitor, and every cue asked for must be in it, in
// order, each cutting off the one before. Run by cueserver.sh, which starts a
// private server with a null sink.
#include "cuerecording.h"

#include "sound/mediaplayer.h"
#include "sound/processexit.h"
#include "sound/wavefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

constexpr int SampleRate = 22050;
constexpr int SettleMs = 400; // after the last cue has ended, before recording stops

struct Step {
    QString cue;
    int pauseMs; // before the next step
};

using Steps = QList<Step>;

Steps repeated(const QString &cue, int count, int pauseMs)
{
    return Steps(count, Step{cue, pauseMs});
}

QList<CueMatcher::Planned> planOf(const Steps &steps)
{
    QList<CueMatcher::Planned> plan;
    int offset = 0;
    for (const Step &step : steps) {
        plan.append({step.cue, offset});
        offset += step.pauseMs;
    }
    return plan;
}

QList<qint16> samplesOf(const QByteArray &raw)
{
    QList<qint16> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.constData(), std::size_t(samples.size()) * 2);
    return samples;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestCuePlayback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyCueIsHeardInOrder_data();
    void everyCueIsHeardInOrder();

private:
    void play(const QString &cue);

    MediaPlayer m_player;
    QHash<QString, QList<qint16>> m_cues;
};

void TestCuePlayback::initTestCase()
{
    QVERIFY2(m_player.loadBackend(QStringLiteral(QUADRELLE_TEST_CUE_PLUGIN)),
             qPrintable(m_player.errorString()));
    const QDir folder(QStringLiteral(QUADRELLE_TEST_SOUND_DIR));
    for (const QString &file : folder.entryList({QStringLiteral("*.wav")})) {
        QFile wave(folder.filePath(file));
        QVERIFY(wave.open(QIODevice::ReadOnly));
        const std::optional<WaveFile> cue = readWave(wave.readAll());
        QVERIFY(cue && cue->sampleRate == SampleRate && cue->channels == 1);
        m_cues.insert(QFileInfo(file).completeBaseName(), cue->samples());
    }
    QCOMPARE(m_cues.size(), 5);
    // The first cue also connects to the server; that delay is not what is measured.
    play(QStringLiteral("Click"));
    QTest::qWait(300);
}

void TestCuePlayback::play(const QString &cue)
{
    m_player.setFileName(QStringLiteral(QUADRELLE_TEST_SOUND_DIR "/") + cue +
                         QStringLiteral(".wav"));
    if (m_player.open())
        m_player.play();
}

void TestCuePlayback::everyCueIsHeardInOrder_data()
{
    QTest::addColumn<Steps>("steps");

    const QString click = QStringLiteral("Click");
    const QString ding = QStringLiteral("Ding");
    const QString chord = QStringLiteral("Chord");
    const QString tada = QStringLiteral("Tada");
    const QString chimes = QStringLiteral("Chimes");
    QTest::newRow("every cue to its end")
        << Steps{{click, 300}, {ding, 900}, {chord, 700}, {tada, 1200}, {chimes, 1200}};
    QTest::newRow("the same cue repeated fast") << repeated(click, 12, 120);
    QTest::newRow("the same cue while it sounds") << repeated(ding, 6, 200);
    QTest::newRow("alternating cues")
        << Steps{{click, 150}, {ding, 150},  {click, 150}, {ding, 150},
                 {click, 150}, {chord, 150}, {click, 150}, {ding, 150}};
    QTest::newRow("a cue while another sounds")
        << Steps{{tada, 250}, {click, 200}, {chimes, 300}, {chord, 250}, {ding, 900}};
}

void TestCuePlayback::everyCueIsHeardInOrder()
{
    QFETCH(Steps, steps);

    QProcess recorder;
    recorder.start(QStringLiteral("parecord"),
                   {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--channels=1"),
                    QStringLiteral("--device=@DEFAULT_MONITOR@"),
                    QStringLiteral("--latency-msec=10")});
    QByteArray raw;
    connect(&recorder, &QProcess::readyReadStandardOutput, this,
            [&] { raw += recorder.readAllStandardOutput(); });
    QVERIFY2(recorder.waitForStarted(), "parecord does not start");
    // Recording runs once silence from the monitor comes in.
    QTRY_VERIFY_WITH_TIMEOUT(raw.size() >= SampleRate / 10 * 2, 5000);

    for (const Step &step : steps) {
        play(step.cue);
        QTest::qWait(step.pauseMs);
    }
    QTest::qWait(SettleMs);
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));
    raw += recorder.readAllStandardOutput();

    const CueMatcher matcher(SampleRate, m_cues);
    const CueMatcher::Result result = matcher.match(samplesOf(raw), planOf(steps));
    for (const CueMatcher::Heard &heard : result.heard)
        qDebug("%s at %.1f ms, score %.3f", qPrintable(heard.name), 1000.0 * heard.at / SampleRate,
               heard.score);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    QCOMPARE(result.heard.size(), steps.size());
}

int main(int argc, char *argv[])
{
    int status = 0;
    {
        QCoreApplication application(argc, argv);
        TestCuePlayback test;
        status = QTest::qExec(&test, argc, argv);
    }
    leaveProcess(status);
}
#include "tst_cueplayback.moc"
