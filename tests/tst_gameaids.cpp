// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hintdialog.h"
#include "dialogs/resultdialog.h"
#include "fixtures/boardfixture.h"
#include "fixtures/controls.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "fixtures/searchhold.h"
#include "fixtures/solverboards.h"
#include "game/hint/hintsearch.h"
#include "game/solver/solver.h"
#include "records/recordstore.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/boardgeometry.h"
#include "window/gamewords.h"
#include "window/hintcontroller.h"
#include "window/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>
#include <utility>

using board::Board;
using boardfixture::homeWithGapAt;

namespace {

// Hint's search held where it reads the solver's tables, as a slow first read does.
using TablesHold = SearchHold;

// The games given up so far, on every picture and side, as the records file keeps them.
std::int64_t gamesGivenUp()
{
    std::int64_t count = 0;
    const records::ReadResult read =
        records::RecordStore(records::RecordStore::standardFolder()).load();
    for (const auto &[puzzle, kept] : read.records.puzzles)
        count += kept.tally.givenUp;
    return count;
}

// How the player presses the unsolvable window's Give Up button.
enum class Press { Click, Mnemonic, TabAndSpace };

// What ends the board a hint's count was found for, other than a slide.
enum class BoardEnd { Strip, GiveUp };

// What the player does while Hint's search runs.
enum class Meanwhile { ClickAndBack, KeyAndBack, StripThenStart, GiveUpThenStart, SecondHint };

} // namespace

// Hint and Undo as a player reaches them: the Game menu's items and their shortcut
// keys, in the real main window.
class TestGameAids : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { startup::configureApplication(*qApp); }
    void init();
    void cleanup() { m_program.reset(); }
    void gameMenuOrder();
    void undoWalksBackToTheDeal_data();
    void undoWalksBackToTheDeal();
    void undoWithNothingToTakeBackIsRefused();
    void undoOnlyDuringAGame();
    void hintWalksAShortestWayHome();
    void hintOnAPublishedDeal();
    void hintOnADealSlidingCannotSolve();
    void giveUpFromTheUnsolvableWindow_data();
    void giveUpFromTheUnsolvableWindow();
    void hintWithDamagedTables();
    void readoutGoesWithItsBoard_data();
    void readoutGoesWithItsBoard();
    void staleHintAnswerCountsForNothing_data();
    void staleHintAnswerCountsForNothing();
    void followingHintWinsOnAnySide_data();
    void followingHintWinsOnAnySide();

private:
    TForm1 &form() { return m_program->form(); }
    QAction *action(const char *name)
    {
        return form().findChild<QAction *>(QString::fromLatin1(name));
    }
    // The window shows the model's board: every panel on its cell, the counter, and a
    // picture on exactly the tiles at home.
    void verifyShown(const Board &expected, int moves);
    // What the readout, the board's description and the Hint item tell of the moves left.
    void verifyMovesLeft(const QString &text);
    // Hint, which opens the Hint window: its lines and whether it offers Give Up (it is
    // closed with OK).
    void hintWindowLines(QStringList &lines, bool *offersGiveUp = nullptr);

    std::unique_ptr<ProgramFixture> m_program;
};

void TestGameAids::init()
{
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void TestGameAids::verifyShown(const Board &expected, int moves)
{
    QCOMPARE(form().boardState(), expected);
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        const int tile = expected[p];
        QCOMPARE(form().tilePanel(tile)->pos(), boardgeometry::cellCorner(p));
        if (tile != grid::Standard.gapTile())
            QCOMPARE(form().tileImage(tile)->isVisible(), tile == p);
    }
    QCOMPARE(form().moves(), std::int16_t(moves));
    QCOMPARE(form().findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
             GameWords::moveCaption(std::int16_t(moves)));
}

void TestGameAids::verifyMovesLeft(const QString &text)
{
    QCOMPARE(form().findChild<Label *>(QStringLiteral("MovesLeft"))->caption(), text);
    QCOMPARE(form().centralWidget()->accessibleDescription(), text);
    QCOMPARE(action("Hint1")->statusTip(), text);
}

void TestGameAids::hintWindowLines(QStringList &lines, bool *offersGiveUp)
{
    acceptNextModal([&lines, offersGiveUp](QWidget *modal) {
        if (auto *window = qobject_cast<HintDialog *>(modal)) {
            lines = window->lines();
            if (offersGiveUp)
                *offersGiveUp = window->findChild<QPushButton *>(QStringLiteral("BitBtn2"))
                                    ->isVisibleTo(window);
        }
    });
    choose(form(), "Hint1");
    QTRY_VERIFY(!lines.isEmpty());
}

// The whole Game menu, in order: the window's own items, which have no shortcut keys,
// then after a separator of their own the game aids, after another the options, and
// after a last one the solves' copy and paste.
void TestGameAids::gameMenuOrder()
{
    const QMenu *const game = form().findChild<QMenu *>(QStringLiteral("Game1"));
    QVERIFY(game);
    QStringList items; // name|text|shortcut, a separator's text "-"
    for (const QAction *item : game->actions())
        items << QStringList{item->objectName(),
                             item->isSeparator() ? QStringLiteral("-") : item->text(),
                             item->shortcut().toString()}
                     .join(u'|');
    QCOMPARE(
        items,
        (QStringList{"Start1|&Start|", "GiveUp2|&Give Up|", "N2|-|", "Comment1|&Comment|", "N3|-|",
                     "Hint1|&Hint|Ctrl+H", "Undo1|&Undo|Ctrl+Z", "BestTimes1|&Best Times|", "N4|-|",
                     "BoardSize1|Board Si&ze|", "SlideWholeLines1|Slide Whole &Lines|",
                     "PicturesOnEveryTile1|&Pictures on Every Tile|",
                     "SolvableDealsOnly1|Solvable &Deals Only|", "AnimateSlides1|&Animate Slides|",
                     "N5|-|", "CopySolve1|C&opy Last Solve|", "PasteSolve1|Pas&te Solve|"}));
}

void TestGameAids::undoWalksBackToTheDeal_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Game > Undo") << false;
    QTest::newRow("Ctrl+Z") << true;
}

// Each Undo slides the last tile back, with the cue a click would give, and counts the
// move counter down; the clock runs on.
void TestGameAids::undoWalksBackToTheDeal()
{
    QFETCH(bool, byKey);
    const Board deal = homeWithGapAt(10);
    startWith(form(), deal);
    std::vector<Board> boards{deal};
    for (const int p : {6, 10, 9, 5}) {
        clickTileAt(form(), p);
        boards.push_back(form().boardState());
    }
    QCOMPARE(form().moves(), std::int16_t(4));

    QSignalSpy cues(&form(), &TForm1::soundRequested);
    for (int i = 3; i >= 0; --i) {
        if (byKey)
            QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
        else
            choose(form(), "Undo1");
        verifyShown(boards[static_cast<std::size_t>(i)], i);
    }
    QCOMPARE(cueNames(cues), QStringList({"Ding.wav", "Ding.wav", "Click.wav", "Ding.wav"}));
    QVERIFY(form().playing());
    QCOMPARE(form().timer()->interval(), 1000);
    QVERIFY(form().game().undoUsed());
}

void TestGameAids::undoWithNothingToTakeBackIsRefused()
{
    startWith(form(), homeWithGapAt(14));
    QVERIFY(action("Undo1")->isEnabled());
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    choose(form(), "Undo1");
    QCOMPARE(cues.count(), 1);
    QCOMPARE(cues.at(0).at(0).toString(), QStringLiteral("Chord.wav"));
    verifyShown(homeWithGapAt(14), 0);
    QVERIFY(!form().game().undoUsed());
}

// Idle, after a give-up or before any game, Undo is off and its key does nothing.
void TestGameAids::undoOnlyDuringAGame()
{
    QVERIFY(!action("Undo1")->isEnabled());
    startWith(form(), homeWithGapAt(14));
    QVERIFY(action("Undo1")->isEnabled());
    // the last slide home wins the game
    acceptNextModal();
    clickTileAt(form(), 15);
    QVERIFY(!form().playing());
    QVERIFY(!action("Undo1")->isEnabled());
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QTest::keyClick(&form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cues.count(), 0);
    QCOMPARE(form().boardState(), board::homeOrder());
}

// Six tiles each one cell from home: each Hint slides one of them home, as a click would,
// and tells how many moves are left; the last one wins.
void TestGameAids::hintWalksAShortestWayHome()
{
    QVERIFY(!action("Hint1")->isEnabled());
    startWith(form(), solverboards::gapWalk({14, 13, 12, 8, 4, 0}));
    QVERIFY(action("Hint1")->isEnabled());
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    for (int moves = 1; moves <= 4; ++moves) {
        if (moves % 2)
            choose(form(), "Hint1");
        else
            QTest::keyClick(&form(), Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(form().moves(), std::int16_t(moves));
        verifyMovesLeft(QStringLiteral("%1 move(s) left at best").arg(6 - moves));
        QCOMPARE(form().findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
                 GameWords::moveCaption(std::int16_t(moves)));
    }
    QVERIFY(form().game().hintUsed());
    // any other slide makes the count stale
    choose(form(), "Undo1");
    verifyMovesLeft(QString());
    QCOMPARE(form().moves(), std::int16_t(3));

    for (int moves = 4; moves <= 5; ++moves) {
        choose(form(), "Hint1");
        QTRY_COMPARE(form().moves(), std::int16_t(moves));
    }
    verifyMovesLeft(QStringLiteral("1 move(s) left at best"));
    acceptNextModal();
    choose(form(), "Hint1");
    QTRY_VERIFY(!form().playing());
    QCOMPARE(form().boardState(), board::homeOrder());
    const QStringList heard = cueNames(cues);
    // each hint slid a tile home; Undo took one away again
    QCOMPARE(heard.mid(0, 4), QStringList(4, QStringLiteral("Ding.wav")));
    QCOMPARE(heard.at(4), QStringLiteral("Click.wav"));
    QCOMPARE(heard.mid(5, 3), QStringList(3, QStringLiteral("Ding.wav")));
    QCOMPARE(heard.last(), QStringLiteral("Tada.wav"));
}

// On one of Korf's deals the hint's slide leaves a board one move nearer home.
void TestGameAids::hintOnAPublishedDeal()
{
    const auto &deal = solverboards::Korf[0];
    startWith(form(), solverboards::parse(deal.cells));
    choose(form(), "Hint1");
    // the answer comes through the event loop: until then the tool bar says it is looking
    QCOMPARE(form().findChild<Label *>(QStringLiteral("MovesLeft"))->caption(),
             QStringLiteral("Looking for the shortest way…"));
    QTRY_COMPARE(form().moves(), std::int16_t(1));
    verifyMovesLeft(QStringLiteral("%1 move(s) left at best").arg(deal.length - 1));
    const auto loaded = solver::PatternTables::load(QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES));
    QVERIFY(loaded.tables);
    const auto rest = solver::Solver(loaded.tables).solve(form().boardState());
    QVERIFY(rest);
    QCOMPARE(int(rest->clicks.size()), deal.length - 1);
}

// Home with tiles 1 and 2 exchanged: Hint moves nothing and says which exchange would help.
void TestGameAids::hintOnADealSlidingCannotSolve()
{
    Board crossed = homeWithGapAt(11);
    std::swap(crossed[0], crossed[1]);
    startWith(form(), crossed);
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QStringList lines;
    bool offersGiveUp = false;
    hintWindowLines(lines, &offersGiveUp);
    QVERIFY(offersGiveUp);
    QCOMPARE(lines, (QStringList{QStringLiteral("This deal cannot be solved by sliding."),
                                 QStringLiteral("Swapping tiles 1 and 2 would make it solvable."),
                                 QStringLiteral("Give Up ends this game.")}));
    verifyShown(crossed, 0);
    QCOMPARE(cues.count(), 0);
    QVERIFY(form().playing());
    QVERIFY(form().game().hintUsed());
}

void TestGameAids::giveUpFromTheUnsolvableWindow_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("a click") << Press::Click;
    QTest::newRow("Alt+G") << Press::Mnemonic;
    QTest::newRow("Tab from OK, then Space") << Press::TabAndSpace;
}

// The unsolvable window's Give Up, beside OK and named for a screen reader, does what
// Game > Give Up does once the window has closed: the give-up dialog with its cue, and
// the game ends in the records as given up.
void TestGameAids::giveUpFromTheUnsolvableWindow()
{
    QFETCH(Press, press);
    Board crossed = homeWithGapAt(11);
    std::swap(crossed[0], crossed[1]);
    startWith(form(), crossed);
    const std::int64_t givenUpBefore = gamesGivenUp();
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    QString resultHeadline;
    whenModalOpens([&](QWidget *modal) {
        auto *const window = qobject_cast<HintDialog *>(modal);
        QVERIFY(window);
        auto *const giveUp = window->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
        auto *const ok = window->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QVERIFY(giveUp && ok);
        QVERIFY(giveUp->isVisible());
        QCOMPARE(giveUp->text(), action("GiveUp2")->text());
        QAccessibleInterface *const spoken = QAccessible::queryAccessibleInterface(giveUp);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Give Up"));
        QCOMPARE(spoken->role(), QAccessible::Button);
        // beside OK, on its row, inside the window
        QCOMPARE(giveUp->y(), ok->y());
        QVERIFY(giveUp->geometry().right() < ok->x());
        QVERIFY(window->rect().contains(giveUp->geometry()));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), ok);
        switch (press) {
        case Press::Click:
            QTest::mouseClick(giveUp, Qt::LeftButton);
            break;
        case Press::Mnemonic:
            QTest::keyClick(ok, Qt::Key_G, Qt::AltModifier);
            // a mnemonic presses its button as a click shown for a moment
            QTRY_VERIFY(!window->isVisible());
            break;
        case Press::TabAndSpace:
            QTest::keyClick(ok, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), giveUp);
            QTest::keyClick(giveUp, Qt::Key_Space);
            break;
        }
        // the give-up dialog, once the hint window has closed
        acceptNextModal([&resultHeadline](QWidget *result) {
            if (auto *dialog = qobject_cast<TForm2 *>(result))
                resultHeadline = dialog->label1()->caption();
        });
    });
    choose(form(), "Hint1");
    QTRY_VERIFY(!resultHeadline.isEmpty());
    // given up at once, so within the first five minutes
    QCOMPARE(resultHeadline, GameWords::headline({game::Cue::Chimes, game::Ending::GiveUp, 0}));
    QCOMPARE(cueNames(cues), QStringList{QStringLiteral("Chimes.wav")});
    QVERIFY(!form().playing());
    QVERIFY(action("Start1")->isEnabled());
    QCOMPARE(gamesGivenUp(), givenUpBefore + 1);
}

// A table file with one byte changed is refused: Hint says so and moves nothing.
void TestGameAids::hintWithDamagedTables()
{
    QFile shipped(QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray damaged = shipped.readAll();
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 1);
    QTemporaryDir folder;
    QFile copy(folder.filePath(QStringLiteral("tables.bin")));
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(damaged) == damaged.size());
    copy.close();
    form().setSolverTables(copy.fileName());

    const Board deal = solverboards::gapWalk({14, 13});
    startWith(form(), deal);
    QStringList lines;
    bool offersGiveUp = true;
    hintWindowLines(lines, &offersGiveUp);
    QCOMPARE(lines.value(0), QStringLiteral("Hint is not available:"));
    QVERIFY(!offersGiveUp);
    verifyShown(deal, 0);
    QVERIFY(form().playing());
}

void TestGameAids::readoutGoesWithItsBoard_data()
{
    QTest::addColumn<BoardEnd>("end");
    QTest::newRow("the status-bar strip completes the board") << BoardEnd::Strip;
    QTest::newRow("Give Up") << BoardEnd::GiveUp;
}

// The count a hint showed is gone, from the tool bar, the board's description and the
// Hint item, as soon as the board it was counted for is: not only after a slide.
void TestGameAids::readoutGoesWithItsBoard()
{
    QFETCH(BoardEnd, end);
    startWith(form(), solverboards::gapWalk({14, 13, 12, 8, 4, 0}));
    choose(form(), "Hint1");
    QTRY_COMPARE(form().moves(), std::int16_t(1));
    verifyMovesLeft(QStringLiteral("5 move(s) left at best"));
    acceptNextModal();
    if (end == BoardEnd::Strip)
        clickStatusStrip(form());
    else
        choose(form(), "GiveUp2");
    QVERIFY(!form().playing());
    verifyMovesLeft(QString());
}

void TestGameAids::staleHintAnswerCountsForNothing_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<int>("moves"); // of the player's own, before the answer
    QTest::newRow("a slide by click, and back") << Meanwhile::ClickAndBack << 2;
    QTest::newRow("a slide by arrow key, and back") << Meanwhile::KeyAndBack << 2;
    QTest::newRow("Start, after the strip ended the game") << Meanwhile::StripThenStart << 0;
    QTest::newRow("Give Up, then Start") << Meanwhile::GiveUpThenStart << 0;
    QTest::newRow("a second Hint") << Meanwhile::SecondHint << 0;
}

// A hint's answer counts only while nothing happened since it was asked for: a slide
// (even one that leaves the board as it was searched), Start and Give Up drop it and
// clear the readout, and a second Hint replaces it, so that one slide comes of both.
// Each case but the last ends on the very board searched, in a game that runs.
void TestGameAids::staleHintAnswerCountsForNothing()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(int, moves);
    auto *const search = form().findChild<HintSearch *>();
    QVERIFY(search);
    TablesHold hold(*search);
    // the gap in the top-left corner, tile 5 below it; six slides from home
    const Board deal = solverboards::gapWalk({14, 13, 12, 8, 4, 0});
    startWith(form(), deal);
    choose(form(), "Hint1");
    QVERIFY(hold.held());
    const QString looking = QStringLiteral("Looking for the shortest way…");
    QCOMPARE(form().findChild<Label *>(QStringLiteral("MovesLeft"))->caption(), looking);

    switch (meanwhile) {
    case Meanwhile::ClickAndBack:
        clickTileAt(form(), 4);
        verifyMovesLeft(QString());
        clickTileAt(form(), 0);
        break;
    case Meanwhile::KeyAndBack:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        verifyMovesLeft(QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        break;
    case Meanwhile::StripThenStart:
        acceptNextModal();
        clickStatusStrip(form());
        QVERIFY(!form().playing());
        verifyMovesLeft(QString());
        startWith(form(), deal);
        break;
    case Meanwhile::GiveUpThenStart:
        acceptNextModal();
        choose(form(), "GiveUp2");
        verifyMovesLeft(QString());
        startWith(form(), deal);
        break;
    case Meanwhile::SecondHint:
        choose(form(), "Hint1");
        QCOMPARE(form().findChild<Label *>(QStringLiteral("MovesLeft"))->caption(), looking);
        break;
    }
    if (meanwhile != Meanwhile::SecondHint)
        verifyMovesLeft(QString());
    QCOMPARE(form().boardState(), deal);
    QCOMPARE(form().moves(), std::int16_t(moves));

    hold.release();
    QTRY_VERIFY(!search->searching());
    QVERIFY(form().playing());
    if (meanwhile == Meanwhile::SecondHint) {
        QCOMPARE(form().moves(), std::int16_t(1));
        verifyMovesLeft(QStringLiteral("5 move(s) left at best"));
    } else {
        verifyShown(deal, moves);
        verifyMovesLeft(QString());
    }
}

void TestGameAids::followingHintWinsOnAnySide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("movesLeft"); // as the readout words n moves left
    QTest::newRow("3 x 3, exact") << 3 << QStringLiteral("%1 move(s) left at best");
    QTest::newRow("5 x 5, about") << 5 << QStringLiteral("about %1 move(s) left");
}

// From a solvable deal on another side, Hint after Hint wins the game, the readout
// counting down by one. The window's board has one side as yet, so the hint's parts are
// put together here as the window does: its slide is played as a click, after which the
// win is tested.
void TestGameAids::followingHintWinsOnAnySide()
{
    QFETCH(int, side);
    QFETCH(QString, movesLeft);
    game::GameModel game{grid::SquareGrid(side)};
    game.setSolvableDealsOnly(true);
    std::mt19937 engine{static_cast<unsigned>(side)};
    std::uniform_int_distribution<int> tiles(0, side * side - 1);
    game.start([&] { return tiles(engine); });
    QWidget window;
    auto *const toolBar = new QWidget(&window);
    HintController hint(game, toolBar, &window);
    hint.setSolverTables(QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES));
    connect(&hint, &HintController::slideFound, &window, [&](std::uint8_t position) {
        hint.cancel();
        game.click(position);
        game.check();
    });
    const auto *const readout = toolBar->findChild<Label *>(QStringLiteral("MovesLeft"));
    QVERIFY(readout);

    QStringList readouts; // after each hint but the winning one
    while (game.playing() && readouts.size() < 2000) {
        const int moves = game.moves();
        hint.ask();
        // a win sets the counter to zero; a first search on a busy machine takes a while
        QTRY_VERIFY_WITH_TIMEOUT(game.moves() == moves + 1 || !game.playing(), 20000);
        if (game.playing())
            readouts << readout->caption();
    }
    QVERIFY(!game.playing());
    QVERIFY(board::isSolved(game.board()));
    const qsizetype hints = readouts.size() + 1;
    for (qsizetype k = 1; k < hints; ++k)
        QCOMPARE(readouts.at(k - 1), movesLeft.arg(hints - k));
}

QTEST_MAIN(TestGameAids)
#include "tst_gameaids.moc"
