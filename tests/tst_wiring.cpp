// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"
#include "fixtures/boardfixture.h"
#include "fixtures/programfixture.h"
#include "game/cues.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/speedbutton.h"
#include "widgets/windowtimer.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// How the user reaches a control.
enum class Gesture { ClickButton, TriggerMenuItem, ClickTile };
// The game state the row starts in.
enum class Before { Idle, Playing };
// What the user sees afterwards.
enum class Effect {
    FileDialog,
    GameStarts,
    GiveUpDialog,
    WindowCloses,
    CommentWindow,
    AboutBox,
    TileSlides,
    WinDialog,
    Nothing
};

// Every modal window that opens while it lives, by class, closed at once; for the
// result dialog, its headline.
class ModalRecorder {
public:
    ModalRecorder()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_seen << QString::fromLatin1(modal->metaObject()->className());
            if (auto *result = qobject_cast<TForm2 *>(modal))
                m_headline = result->label1()->text();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        m_timer.start();
    }
    QStringList seen() const { return m_seen; }
    QString headline() const { return m_headline; }

private:
    QTimer m_timer;
    QStringList m_seen;
    QString m_headline;
};

QString name(Effect effect)
{
    switch (effect) {
    case Effect::FileDialog:
        return QStringLiteral("QFileDialog");
    case Effect::CommentWindow:
        return QStringLiteral("TForm3");
    case Effect::AboutBox:
        return QStringLiteral("TAboutBox");
    case Effect::GiveUpDialog:
    case Effect::WinDialog:
        return QStringLiteral("TForm2");
    default:
        return {};
    }
}

} // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Effect)

// Each control and menu item, reached the way a user reaches it, against what it
// must do: a button wired to the wrong command, or a command to the wrong window,
// fails its row.
class TestWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { startup::configureApplication(*qApp); }
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void activationFindsTheCues();

private:
    TForm1 &form() { return m_program->form(); }
    void perform(Gesture gesture, const QString &control);

    std::unique_ptr<ProgramFixture> m_program;
};

void TestWiring::init()
{
    m_program = std::make_unique<ProgramFixture>();
    m_program->pictures().writeFile(QStringLiteral("hi.LST"), "a comment\r\n");
    QVERIFY(m_program->start());
}

void TestWiring::cleanup()
{
    m_program.reset();
}

void TestWiring::controls_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Before>("before");
    QTest::addColumn<Effect>("effect");

    const auto row = [](const char *control, Gesture gesture, Before before, Effect effect) {
        QTest::newRow(control) << gesture << QString::fromLatin1(control) << before << effect;
    };
    using enum Gesture;
    row("LoadBtn", ClickButton, Before::Idle, Effect::FileDialog);
    row("Load1", TriggerMenuItem, Before::Idle, Effect::FileDialog);
    row("StartBtn", ClickButton, Before::Idle, Effect::GameStarts);
    row("Start1", TriggerMenuItem, Before::Idle, Effect::GameStarts);
    row("GiveUpbtn", ClickButton, Before::Playing, Effect::GiveUpDialog);
    row("GiveUp2", TriggerMenuItem, Before::Playing, Effect::GiveUpDialog);
    row("ExitBtn", ClickButton, Before::Idle, Effect::WindowCloses);
    row("Exit1", TriggerMenuItem, Before::Idle, Effect::WindowCloses);
    row("Comment1", TriggerMenuItem, Before::Playing, Effect::CommentWindow);
    row("About1", TriggerMenuItem, Before::Playing, Effect::AboutBox);
    // tile 4 stands home at position 4, beside the gap at 5
    row("Panel5", ClickTile, Before::Playing, Effect::TileSlides);
    row("Label5", ClickTile, Before::Playing, Effect::TileSlides);
    row("Image5", ClickTile, Before::Playing, Effect::TileSlides);
    row("Panel16", ClickTile, Before::Playing, Effect::Nothing);
    row("Label16", ClickTile, Before::Playing, Effect::Nothing);
    row("Panel17", ClickTile, Before::Playing, Effect::WinDialog);
    row("Panel19", ClickTile, Before::Playing, Effect::Nothing);
    // the commands that a game disables do nothing then, from the menu or the bar
    row("StartBtn (in a game)", ClickButton, Before::Playing, Effect::Nothing);
    row("Load1 (in a game)", TriggerMenuItem, Before::Playing, Effect::Nothing);
    row("ExitBtn (in a game)", ClickButton, Before::Playing, Effect::Nothing);
    row("GiveUpbtn (idle)", ClickButton, Before::Idle, Effect::Nothing);
}

void TestWiring::perform(Gesture gesture, const QString &control)
{
    switch (gesture) {
    case Gesture::ClickButton: {
        auto *button = form().findChild<SpeedButton *>(control);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case Gesture::TriggerMenuItem: {
        auto *item = form().findChild<QAction *>(control);
        QVERIFY(item);
        item->trigger();
        break;
    }
    case Gesture::ClickTile: {
        auto *widget = form().findChild<QWidget *>(control);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
        break;
    }
    }
}

void TestWiring::controls()
{
    QFETCH(Gesture, gesture);
    QFETCH(QString, control);
    QFETCH(Before, before);
    QFETCH(Effect, effect);
    control = control.section(u' ', 0, 0);

    if (before == Before::Playing) {
        form().setTileDraw(boardfixture::drawsFor(boardfixture::homeWithGapAt(5)));
        form().findChild<QAction *>(QStringLiteral("Start1"))->trigger();
        QVERIFY(form().playing());
    }
    const board::Board boardBefore = form().boardState();
    const bool playingBefore = form().playing();
    QSignalSpy cues(&form(), &TForm1::soundRequested);

    ModalRecorder modals;
    perform(gesture, control);

    const QStringList expectedModals =
        name(effect).isEmpty() ? QStringList() : QStringList{name(effect)};
    QCOMPARE(modals.seen(), expectedModals);
    QCOMPARE(form().isVisible(), effect != Effect::WindowCloses);
    QCOMPARE(form().moves() > 0, effect == Effect::TileSlides);
    switch (effect) {
    case Effect::GameStarts:
        QVERIFY(form().playing());
        QCOMPARE(form().timer()->interval(), 1000);
        break;
    case Effect::GiveUpDialog:
        QCOMPARE(modals.headline(), QStringLiteral("もうギブアップ？"));
        QVERIFY(!form().playing());
        break;
    case Effect::WinDialog:
        QCOMPARE(modals.headline(), QStringLiteral("You Success! Congratulation!"));
        QCOMPARE(form().boardState(), board::homeOrder());
        break;
    case Effect::TileSlides:
        QCOMPARE(form().boardState()[5], std::int16_t(4));
        QCOMPARE(form().moves(), std::int16_t(1));
        break;
    case Effect::Nothing:
        QCOMPARE(form().playing(), playingBefore);
        QCOMPARE(form().boardState(), boardBefore);
        QCOMPARE(cues.count(), 0);
        break;
    default:
        QCOMPARE(form().playing(), playingBefore);
        break;
    }
}

// The cue folder is filled by the window's own activation, and holds every cue.
void TestWiring::activationFindsTheCues()
{
    QVERIFY(form().soundDir().isEmpty() || form().isActiveWindow());
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QVERIFY(!form().soundDir().isEmpty());
    for (const game::Cue cue : game::AllCues) {
        const QString path = form().soundDir() + u'/' + QString::fromLatin1(game::cueFileName(cue));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
}

QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
