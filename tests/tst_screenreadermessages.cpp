// SPDX-License-Identifier: GPL-3.0-or-later
// The filter drops the accessibility bridge's warnings of late key answers and passes
// every other message on.
#include "fixtures/messagecapture.h"
#include "screenreader/screenreadermessages.h"

#include <QTest>

using messagecapture::passedOn;

class TestScreenReaderMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lateKeyAnswers_data();
    void lateKeyAnswers();
    void onlyLateKeyAnswersAreDropped();
};

void TestScreenReaderMessages::initTestCase()
{
    qInstallMessageHandler(messagecapture::capture);
    screenreadermessages::installFilter();
    screenreadermessages::installFilter(); // once only: a second would chain to itself
}

void TestScreenReaderMessages::lateKeyAnswers_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("late");

    QTest::newRow("no reply in time")
        << QStringLiteral("QSpiApplication::keyEventError  org.freedesktop.DBus.Error.NoReply")
        << true;
    QTest::newRow("the answer after the key")
        << QStringLiteral(
               "QSpiApplication::notifyKeyboardListenerCallback with no queued key called")
        << true;
    QTest::newRow("another warning of the bridge")
        << QStringLiteral("QSpiApplication::somethingElse") << false;
    QTest::newRow("other words for it") << QStringLiteral("a key event error") << false;
}

void TestScreenReaderMessages::lateKeyAnswers()
{
    QFETCH(QString, message);
    QFETCH(bool, late);
    QCOMPARE(screenreadermessages::isLateKeyAnswer(message), late);
}

void TestScreenReaderMessages::onlyLateKeyAnswersAreDropped()
{
    passedOn.clear();
    // as the bridge writes them
    qWarning() << "QSpiApplication::keyEventError "
               << "org.freedesktop.DBus.Error.NoReply";
    qWarning("QSpiApplication::notifyKeyboardListenerCallback with no queued key called");
    qWarning() << "QSpiApplication::somethingElse";
    QCOMPARE(passedOn, QStringList{QStringLiteral("QSpiApplication::somethingElse")});
}

QTEST_GUILESS_MAIN(TestScreenReaderMessages)
#include "tst_screenreadermessages.moc"
