// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"
#include "fixtures/controls.h"
#include "fixtures/dropdriver.h"
#include "fixtures/manualreplayclock.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "fixtures/stepclock.h"
#include "game/gamerules.h"
#include "game/solvenotation.h"
#include "startup/startup.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/boardgeometry.h"
#include "window/gamewords.h"
#include "window/mainwindow.h"
#include "window/replayclock.h"
#include "window/replaycontroller.h"
#include "window/solvefigures.h"
#include "window/solverecorder.h"
#include "window/solvewords.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using board::Board;
using game::LoggedMove;
using game::SolveLog;
using grid::Direction;

Q_DECLARE_METATYPE(game::NotationFault)

namespace {

// The standard board four moves from home: the gap on the last row's second cell, tiles
// 13, 14 and 11 round it (R, L, L, D, L, U from here: away from home and back, solved).
Board dealOfPlay()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 12, 15, 13, 11};
}

const std::vector<LoggedMove> PlayedMoves = {{Direction::Right, 0},   {Direction::Left, 300},
                                             {Direction::Left, 700},  {Direction::Down, 1000},
                                             {Direction::Left, 1500}, {Direction::Up, 2100}};

SolveLog logOfPlay()
{
    SolveLog log;
    const Board deal = dealOfPlay();
    log.deal.assign(deal.begin(), deal.end());
    log.moves = PlayedMoves;
    log.ms = 2100;
    log.moveCount = 6;
    return log;
}

// The cell each tile's panel stands on, as the player sees the board.
std::vector<int> shownCells(TForm1 &form)
{
    std::vector<int> cells;
    const grid::SquareGrid &grid = form.game().board().grid();
    for (int t = 0; t < grid.cellCount(); ++t) {
        int cell = -1;
        for (int p = 0; p < grid.cellCount(); ++p) {
            if (form.tilePanel(t)->pos() == boardgeometry::cellCorner(p, grid))
                cell = p;
        }
        cells.push_back(cell);
    }
    return cells;
}

std::vector<int> cellsOf(const Board &board)
{
    std::vector<int> cells(board.size());
    for (std::size_t p = 0; p < board.size(); ++p)
        cells[std::size_t(board[p])] = int(p);
    return cells;
}

// Everything of the game the window shows or keeps, to be found again after a replay.
struct Seen {
    std::vector<int> cells;
    std::vector<bool> pictures;
    bool gap;
    QString moves;
    QString time;
    QColor timeColour;
    int timer;
    Board board;
    std::int16_t moveCount;
    std::int32_t seconds;
    bool playing;

    bool operator==(const Seen &) const = default;
};

Seen seen(TForm1 &form)
{
    Seen s{shownCells(form),
           {},
           form.tilePanel(form.game().board().grid().gapTile())->isVisible(),
           form.findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
           form.findChild<Panel *>(QStringLiteral("Panel20"))->caption(),
           form.findChild<Panel *>(QStringLiteral("Panel20"))->fontColor(),
           form.timer()->interval(),
           form.boardState(),
           form.moves(),
           form.seconds(),
           form.playing()};
    for (int t = 0; t < form.game().board().grid().cellCount(); ++t)
        s.pictures.push_back(form.tileImage(t)->isVisible());
    return s;
}

// The cell each tile's panel covers on the board as large as the window makes it, or -1
// for a panel off every cell or of another size.
std::vector<int> cellsAtSize(TForm1 &form)
{
    std::vector<int> cells;
    const grid::SquareGrid &grid = form.game().board().grid();
    const QRect board = boardgeometry::boardRect(form.centralWidget()->size(), grid);
    for (int t = 0; t < grid.cellCount(); ++t) {
        int cell = -1;
        for (int p = 0; p < grid.cellCount(); ++p) {
            if (form.tilePanel(t)->geometry() == boardgeometry::cellRect(p, grid, board))
                cell = p;
        }
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

// Replays, copies and pastes of solves, through the real main window as the player
// works it: the Game menu's commands, the replay window's buttons, the clipboard.
class TestReplayWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void replayRepeatsThePlay();
    void pauseStepAndPace();
    void gameIsKeptAndRestored();
    void pastedLinePlaysItsDeal();
    void pastedLineReplays();
    void otherSizeReplaysBetweenGamesOnly();
    void badLineIsRefused_data();
    void badLineIsRefused();
    void copyPutsTheLine();
    void replayInALargerWindow_data();
    void replayInALargerWindow();
    void picturesOptionDuringAReplay_data();
    void picturesOptionDuringAReplay();
    void replayTimeIsNotTheSolves();
    void lastSolveCopiedPastesBack_data();
    void lastSolveCopiedPastesBack();
    void pastedDealIsRecorded();
    void pastedLineWaitsForThePhoto_data();
    void pastedLineWaitsForThePhoto();
    void pastedLineWithoutMovesOnlyPlays();
    void replayEndsForTheGame_data();
    void replayEndsForTheGame();

private:
    TForm1 &form() { return m_program->form(); }
    template <typename T> T *control(const char *name)
    {
        T *found = form().findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char *button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // Plays the logged solve by keys and clicks, the board's cells after each move.
    std::vector<std::vector<int>> playTheSolve();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<ManualClock> m_clock;
};

void TestReplayWindow::initTestCase()
{
    startup::configureApplication(*qApp);
}

void TestReplayWindow::init()
{
    // the records and the options of each test's own
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    m_clock = std::make_unique<ManualClock>();
    form().setReplayClock(m_clock.get());
}

void TestReplayWindow::cleanup()
{
    m_program.reset();
    m_clock.reset();
    m_home.reset();
}

std::vector<std::vector<int>> TestReplayWindow::playTheSolve()
{
    startWith(form(), dealOfPlay());
    std::vector<std::vector<int>> boards;
    QWidget *const board = form().centralWidget();
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(board, k);
        boards.push_back(shownCells(form()));
    };
    const auto clickAt = [&](int position) {
        clickTileAt(form(), position);
        boards.push_back(shownCells(form()));
    };
    key(Qt::Key_Right); // 12 leaves home
    key(Qt::Key_Left);
    clickAt(14); // 13 slides left
    key(Qt::Key_Down);
    key(Qt::Key_Left);
    whenModalOpens(closeModal); // the win's result
    clickAt(15);                // 11 slides up, and the puzzle is solved
    return boards;
}

// The replay of a logged solve shows the deal, then the very board the player saw after
// each move, each at its logged moment and not before, with the cues of the play.
void TestReplayWindow::replayRepeatsThePlay()
{
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    const std::vector<std::vector<int>> played = playTheSolve();
    QVERIFY(!form().playing());
    const QStringList playedCues = cueNames(cues);
    QCOMPARE(playedCues.size(), 7);
    const QString recordsFile =
        m_home->filePath(QStringLiteral("share/Quadrelle 15 Puzzle/records.json"));
    QFile kept(recordsFile);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();

    cues.clear();
    form().replay(logOfPlay());
    QVERIFY(form().replaying());
    QCOMPARE(shownCells(form()), cellsOf(dealOfPlay()));
    QVERIFY(!form().tilePanel(15)->isVisible());
    // the deal shows for the lead-in, then each move comes at its logged time
    std::int64_t at = -ReplayController::LeadInMs;
    std::vector<int> last = cellsOf(dealOfPlay());
    auto *const clock = control<Panel>("Panel20");
    for (std::size_t k = 0; k < PlayedMoves.size(); ++k) {
        m_clock->advance(PlayedMoves[k].ms - at - 1);
        QCOMPARE(shownCells(form()), last);
        // the clock runs with the replay, between the moves too
        const int second = std::max(0, PlayedMoves[k].ms - 1) / 1000;
        QCOMPARE(clock->caption(), GameWords::timeCaption(second));
        m_clock->advance(1);
        last = played[k];
        QCOMPARE(shownCells(form()), last);
        at = PlayedMoves[k].ms;
    }
    QCOMPARE(shownCells(form()), played.back());
    QCOMPARE(cueNames(cues), playedCues);
    QCOMPARE(control<Panel>("Panel19")->caption(), QStringLiteral("Move:  6"));
    QCOMPARE(control<Panel>("Panel20")->caption(), QStringLiteral("Time:00:00:02"));
    QVERIFY(!control<QPushButton>("ReplayStep")->isEnabled());

    click("ReplayStop");
    QVERIFY(!form().replaying());
    QVERIFY(!control<QWidget>("ReplayWindow")->isVisible());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
}

// Pause holds the board however long the clock runs; Step plays one move, and a resumed
// replay keeps the log's gaps from there; a steady pace chosen by key spaces the moves.
void TestReplayWindow::pauseStepAndPace()
{
    const Board deal = dealOfPlay();
    std::vector<Board> boards{deal};
    for (const LoggedMove &move : PlayedMoves) {
        Board next = boards.back();
        const int from = *board::tileSlidingIntoGap(next, move.direction);
        std::swap(next[std::size_t(from)], *std::ranges::find(next, std::int16_t(15)));
        boards.push_back(next);
    }
    form().replay(logOfPlay());
    m_clock->advance(ReplayController::LeadInMs);
    QCOMPARE(shownCells(form()), cellsOf(boards[1]));
    auto *const pause = control<QPushButton>("ReplayPause");
    // the keyboard begins on Pause as the replay window opens
    QCOMPARE(pause->window()->focusWidget(), pause);
    QTest::keyClick(pause, Qt::Key_Space);
    QVERIFY(pause->isChecked());
    m_clock->advance(60'000);
    QCOMPARE(shownCells(form()), cellsOf(boards[1]));
    click("ReplayStep");
    QCOMPARE(shownCells(form()), cellsOf(boards[2]));
    click("ReplayStep");
    QCOMPARE(shownCells(form()), cellsOf(boards[3]));
    QCOMPARE(control<Panel>("Panel19")->caption(), QStringLiteral("Move:  3"));
    QTest::keyClick(pause, Qt::Key_Space);
    QVERIFY(!pause->isChecked());
    // the fourth move is 300 ms after the third
    m_clock->advance(299);
    QCOMPARE(shownCells(form()), cellsOf(boards[3]));
    m_clock->advance(1);
    QCOMPARE(shownCells(form()), cellsOf(boards[4]));

    // 2 TPS, the third item: a move every 500 ms from the last one played
    auto *const pace = control<QComboBox>("ReplayPace");
    QCOMPARE(pace->accessibleName(), QStringLiteral("Pace"));
    QTest::keyClick(pace, Qt::Key_Down);
    QTest::keyClick(pace, Qt::Key_Down);
    QCOMPARE(pace->currentText(), QStringLiteral("2 TPS"));
    m_clock->advance(499);
    QCOMPARE(shownCells(form()), cellsOf(boards[4]));
    m_clock->advance(1);
    QCOMPARE(shownCells(form()), cellsOf(boards[5]));
    m_clock->advance(500);
    QCOMPARE(shownCells(form()), cellsOf(boards[6]));
    QVERIFY(!control<QPushButton>("ReplayPause")->isEnabled());
    // Escape in the replay window stops it
    QTest::keyClick(control<QWidget>("ReplayWindow"), Qt::Key_Escape);
    QVERIFY(!form().replaying());
}

// A replay during a game leaves the game as it was: its board, counters, clock and
// pictures come back when it stops; meanwhile clicks and keys on the board do nothing
// to the game and its clock waits; then the game plays on.
void TestReplayWindow::gameIsKeptAndRestored()
{
    startWith(form(), dealOfPlay());
    clickTileAt(form(), 12); // 12 slides right, away from home
    tick(form(), 2);
    const Seen before = seen(form());
    QCOMPARE(before.moveCount, std::int16_t(1));
    QCOMPARE(before.seconds, 2);

    form().replay(logOfPlay());
    QVERIFY(form().replaying());
    QCOMPARE(form().timer()->interval(), 0);
    m_clock->advance(800);
    const std::vector<int> shown = shownCells(form());
    QVERIFY(shown != before.cells);
    // every tile clicked where the replay shows it, and the arrow keys
    for (int t = 0; t < 15; ++t)
        clickTile(form(), t);
    QTest::keyClick(form().centralWidget(), Qt::Key_Left);
    QTest::keyClick(form().centralWidget(), Qt::Key_Right);
    QCOMPARE(form().boardState(), before.board);
    QCOMPARE(form().moves(), before.moveCount);
    QCOMPARE(shownCells(form()), shown);

    click("ReplayStop");
    QVERIFY(!form().replaying());
    QCOMPARE(seen(form()), before);
    QCOMPARE(form().timer()->interval(), gamerules::ClockInterval);
    clickTileAt(form(), 13); // 12 slides back home
    QCOMPARE(form().moves(), std::int16_t(2));
    QCOMPARE(form().boardState()[12], std::int16_t(12));
}

// A good line pasted between games starts a real game on its deal, on its size of board.
void TestReplayWindow::pastedLinePlaysItsDeal()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 LU 0.800\n"));
    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("PlayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().playing());
    QCOMPARE(form().boardState(), Board({0, 1, 2, 3, 8, 4, 6, 7, 5}));
    QVERIFY(control<QAction>("Size3")->isChecked());
    QCOMPARE(shownCells(form()), cellsOf(form().boardState()));
    QVERIFY(!control<QAction>("Start1")->isEnabled());
    // while it runs, a pasted line can only be replayed
    whenModalOpens([](QWidget *ask) {
        QVERIFY(!ask->findChild<QPushButton *>(QStringLiteral("PlayPasted"))->isEnabled());
        closeModal(ask);
    });
    choose(form(), "PasteSolve1");
}

void TestReplayWindow::pastedLineReplays()
{
    QGuiApplication::clipboard()->setText(game::formatSolve(logOfPlay()));
    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("ReplayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().replaying());
    QVERIFY(!form().playing());
    // six moves spread over 2.1 s after the lead-in: the last at its end
    m_clock->advance(ReplayController::LeadInMs + 2099);
    QVERIFY(shownCells(form()) != cellsOf(board::homeOrder()));
    m_clock->advance(1);
    QCOMPARE(shownCells(form()), cellsOf(board::homeOrder()));
}

// A solve on another size replays between games on a board of its size, which Board Size
// then shows; while a game runs it is refused with a message, and the game goes on.
void TestReplayWindow::otherSizeReplaysBetweenGamesOnly()
{
    SolveLog small;
    small.side = 3;
    small.deal = {0, 1, 2, 3, 8, 4, 6, 7, 5};
    small.moves = {{Direction::Left, 0}, {Direction::Up, 500}};
    small.ms = 500;
    small.moveCount = 2;
    startWith(form(), dealOfPlay());
    auto said = std::make_shared<QString>();
    acceptNextModal([said](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *said = box->text();
    });
    form().replay(small);
    QCOMPARE(*said, SolveWords::otherSideDuringGame(3));
    QVERIFY(!form().replaying());
    QVERIFY(form().playing());
    QCOMPARE(form().boardState(), dealOfPlay());

    whenModalOpens(closeModal); // the give-up dialog
    choose(form(), "GiveUp2");
    form().replay(small);
    QVERIFY(form().replaying());
    QVERIFY(control<QAction>("Size3")->isChecked());
    m_clock->advance(ReplayController::LeadInMs + 500);
    QCOMPARE(shownCells(form()), cellsOf(board::homeOrder(grid::SquareGrid(3))));
    click("ReplayStop");
    QVERIFY(!form().replaying());
    QCOMPARE(form().game().board().grid().side(), 3);
}

void TestReplayWindow::badLineIsRefused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<game::NotationFault>("fault");
    QTest::addColumn<int>("move");
    QTest::newRow("no text") << QString() << game::NotationFault::Fields << 0;
    QTest::newRow("a sentence") << QStringLiteral("the 15 puzzle") << game::NotationFault::Fields
                                << 0;
    QTest::newRow("a move too many")
        << QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 LUU 1") << game::NotationFault::IllegalMove << 2;
    QTest::newRow("side 12") << QStringLiteral("12x12 1 L 1") << game::NotationFault::Size << 0;
}

// A line that holds no solve gets a message saying what is wrong, and nothing plays.
void TestReplayWindow::badLineIsRefused()
{
    QFETCH(QString, line);
    QFETCH(game::NotationFault, fault);
    QFETCH(int, move);
    QGuiApplication::clipboard()->setText(line);
    auto shown = std::make_shared<QString>();
    acceptNextModal([shown](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *shown = box->text();
    });
    choose(form(), "PasteSolve1");
    QCOMPARE(*shown, SolveWords::notationFault({std::nullopt, fault, std::size_t(move)}));
    QVERIFY(!shown->isEmpty());
    QVERIFY(!form().replaying());
    QVERIFY(!form().playing());
}

// Copy Last Solve waits for a finished solve, then puts its line on the clipboard;
// Best Times' copy of any solve does the same.
void TestReplayWindow::copyPutsTheLine()
{
    auto *const copyLast = control<QAction>("CopySolve1");
    QVERIFY(!copyLast->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    choose(form(), "CopySolve1");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    form().setLastSolve(logOfPlay());
    QVERIFY(copyLast->isEnabled());
    choose(form(), "CopySolve1");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("4x4 1,2,3,4/5,6,7,8/9,10,15,11/13,0,14,12 RLLDLU 2.100"));
    SolveLog other;
    other.side = 3;
    other.deal = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    other.moves = {{Direction::Left, 0}};
    other.ms = 400;
    other.moveCount = 1;
    form().copy(other);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3x3 1,2,3/4,5,6/7,0,8 L 0.400"));
}

void TestReplayWindow::replayInALargerWindow_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("startLarge");
    QTest::newRow("enlarged during the replay") << false << false;
    QTest::newRow("made small during the replay") << false << true;
    QTest::newRow("enlarged during the replay, slides animated") << true << false;
    QTest::newRow("made small during the replay, slides animated") << true << true;
}

// A replay in a window larger than the first shows its boards on the cells of the board
// as large as the window makes it, its tiles sized for them, through a resize midway;
// its window stays on the screen; the game comes back at the window's new size.
void TestReplayWindow::replayInALargerWindow()
{
    QFETCH(bool, animated);
    QFETCH(bool, startLarge);
    if (animated)
        choose(form(), "AnimateSlides1");
    const int menu = form().height() - form().centralWidget()->height();
    const QRect screen = form().screen()->availableGeometry();
    const QSize large(screen.width() - form().frameGeometry().width() + form().width(),
                      screen.height() - form().frameGeometry().height() + form().height() - menu);
    if (large.boundedTo(boardgeometry::FirstClientSize) != boardgeometry::FirstClientSize)
        QSKIP("the screen holds no window larger than the first");
    const QSize first = boardgeometry::FirstClientSize;
    QVERIFY(resizeClient(form(), startLarge ? large : first));
    form().move(screen.topLeft());

    startWith(form(), dealOfPlay());
    QTest::keyClick(form().centralWidget(), Qt::Key_Right); // 12 leaves home
    const std::vector<int> game = cellsOf(form().boardState());
    const Seen before = seen(form());
    // the replay begins while the slide may glide still

    form().replay(logOfPlay());
    QCOMPARE(cellsAtSize(form()), cellsOf(dealOfPlay()));
    QVERIFY(screen.contains(control<QWidget>("ReplayWindow")->frameGeometry()));
    m_clock->advance(ReplayController::LeadInMs + 700); // three moves played
    const std::vector<int> midway = cellsAtSize(form());
    QVERIFY(midway != cellsOf(dealOfPlay()));
    const std::vector<bool> pictures = seen(form()).pictures;
    QVERIFY(resizeClient(form(), startLarge ? first : large));
    QCOMPARE(cellsAtSize(form()), midway);
    // the pictures read again for the new size, each tile showing or hiding its own still
    const QSize picture = form().tilePanel(0)->size() * qRound(form().devicePixelRatioF());
    QTRY_COMPARE(form().tileImage(0)->picture().size(), picture);
    QCOMPARE(seen(form()).pictures, pictures);
    m_clock->advance(1400); // to the end
    QCOMPARE(cellsAtSize(form()), cellsOf(board::homeOrder()));
    click("ReplayStop");
    QCOMPARE(cellsAtSize(form()), game);
    QCOMPARE(seen(form()).pictures, before.pictures);
    for (int t = 0; t < 16; ++t)
        QCOMPARE(form().tileImage(t)->picture().size(), picture);
}

void TestReplayWindow::picturesOptionDuringAReplay_data()
{
    QTest::addColumn<bool>("onBefore");
    QTest::newRow("switched on") << false;
    QTest::newRow("switched off") << true;
}

// Pictures on Every Tile switched during a replay holds for the game once the replay has
// gone: its tiles show their pictures as they would had it been switched without one.
void TestReplayWindow::picturesOptionDuringAReplay()
{
    QFETCH(bool, onBefore);
    if (onBefore)
        choose(form(), "PicturesOnEveryTile1");
    startWith(form(), dealOfPlay());
    clickTileAt(form(), 12); // 12 slides right, away from home
    choose(form(), "PicturesOnEveryTile1");
    const Seen switched = seen(form());
    choose(form(), "PicturesOnEveryTile1");

    form().replay(logOfPlay());
    m_clock->advance(ReplayController::LeadInMs + 700);
    choose(form(), "PicturesOnEveryTile1");
    if (form().replaying())
        click("ReplayStop");
    QCOMPARE(seen(form()), switched);
}

// A replay watched during a game leaves the game's solve timed as played: the game's
// clock waits meanwhile, and so does the time its log keeps; a replay, though it ends
// solved, logs nothing; the win's figures come from the game alone and stay.
void TestReplayWindow::replayTimeIsNotTheSolves()
{
    auto now = std::make_shared<qint64>(0);
    form().solveRecorder()->setClock(std::make_unique<StepClock>(now));
    std::vector<SolveLog> logs;
    const QObject listening;
    connect(&form(), &TForm1::solveFinished, &listening,
            [&logs](const SolveLog &log) { logs.push_back(log); });
    startWith(form(), dealOfPlay());
    QWidget *const board = form().centralWidget();
    QTest::keyClick(board, Qt::Key_Right); // at 0
    *now = 300;
    QTest::keyClick(board, Qt::Key_Left);

    *now = 1000;
    form().replay(logOfPlay());
    m_clock->advance(ReplayController::LeadInMs + 2100); // played to its solved end
    *now = 61'000;
    click("ReplayStop");
    QCOMPARE(logs.size(), std::size_t(0));

    *now = 61'400;
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Left);
    whenModalOpens(closeModal); // the win's result
    QTest::keyClick(board, Qt::Key_Up);
    QCOMPARE(logs.size(), std::size_t(1));
    const SolveLog log = logs.front();
    // the minute the replay took is no part of the solve
    QCOMPARE(log.ms, 1400);
    QCOMPARE(log.moves.back().ms, 1400);
    QCOMPARE(log.moves.at(1).ms, 300);
    QCOMPARE(log.moves.at(2).ms, 1400);
    QCOMPARE(control<Label>("SolveFigures")->caption(), SolveFigures::figuresLine(log));
    // a replay of another solve then leaves the win's figures as they are
    form().replay(logOfPlay());
    m_clock->advance(ReplayController::LeadInMs + 2100);
    click("ReplayStop");
    QCOMPARE(logs.size(), std::size_t(1));
    QCOMPARE(control<Label>("SolveFigures")->caption(), SolveFigures::figuresLine(log));
}

void TestReplayWindow::lastSolveCopiedPastesBack_data()
{
    QTest::addColumn<bool>("won");
    QTest::newRow("won") << true;
    QTest::newRow("given up") << false;
}

// Copy Last Solve after a game won or given up puts a line that Paste Solve reads back
// as the very deal and moves, and its replay ends on the board the game ended on.
void TestReplayWindow::lastSolveCopiedPastesBack()
{
    QFETCH(bool, won);
    startWith(form(), dealOfPlay());
    QWidget *const board = form().centralWidget();
    std::vector<Direction> played;
    const auto key = [&](Qt::Key k, Direction d) {
        QTest::keyClick(board, k);
        played.push_back(d);
    };
    key(Qt::Key_Right, Direction::Right);
    key(Qt::Key_Left, Direction::Left);
    key(Qt::Key_Left, Direction::Left);
    whenModalOpens(closeModal); // the win's or the give-up's result
    if (won) {
        key(Qt::Key_Down, Direction::Down);
        key(Qt::Key_Left, Direction::Left);
        key(Qt::Key_Up, Direction::Up);
    } else {
        choose(form(), "GiveUp2");
    }
    QVERIFY(!form().playing());
    const Board ended = form().boardState();
    QGuiApplication::clipboard()->setText(QString());
    choose(form(), "CopySolve1");
    const game::ParsedSolve parsed = game::parseSolve(QGuiApplication::clipboard()->text());
    QVERIFY2(parsed.log, qPrintable(QGuiApplication::clipboard()->text()));
    QCOMPARE(parsed.log->side, 4);
    const Board deal = dealOfPlay();
    QCOMPARE(parsed.log->deal, std::vector<std::int16_t>(deal.begin(), deal.end()));
    std::vector<Direction> read;
    for (const LoggedMove &move : parsed.log->moves)
        read.push_back(move.direction);
    QCOMPARE(read, played);

    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("ReplayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().replaying());
    m_clock->advance(ReplayController::LeadInMs + 60'000);
    QCOMPARE(shownCells(form()), cellsOf(won ? board::homeOrder() : ended));
}

// Play Deal on a pasted line logs the game from that deal, whose shortest length is
// searched for it.
void TestReplayWindow::pastedDealIsRecorded()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 LU 0.800\n"));
    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("PlayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().playing());
    // the search runs at idle priority, which a busy machine delays
    QTRY_COMPARE_WITH_TIMEOUT(form().solveRecorder()->shortest(), std::optional(2), 90000);
    std::vector<SolveLog> logs;
    const QObject listening;
    connect(&form(), &TForm1::solveFinished, &listening,
            [&logs](const SolveLog &log) { logs.push_back(log); });
    QTest::keyClick(form().centralWidget(), Qt::Key_Left);
    whenModalOpens(closeModal); // the win's result
    QTest::keyClick(form().centralWidget(), Qt::Key_Up);
    QCOMPARE(logs.size(), std::size_t(1));
    QCOMPARE(logs[0].deal, std::vector<std::int16_t>({0, 1, 2, 3, 8, 4, 6, 7, 5}));
    QCOMPARE(logs[0].shortest, std::optional<int>(2));
}

void TestReplayWindow::pastedLineWaitsForThePhoto_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sizeChosenMeanwhile");
    QTest::newRow("replayed") << QStringLiteral("ReplayPasted") << false;
    QTest::newRow("its deal played") << QStringLiteral("PlayPasted") << false;
    QTest::newRow("replayed, another size chosen meanwhile")
        << QStringLiteral("ReplayPasted") << true;
    QTest::newRow("its deal played, another size chosen meanwhile")
        << QStringLiteral("PlayPasted") << true;
}

// A pasted line of another size, with a photo on the board, replays or plays once the
// photo is cut for its size, on tiles that show it; a size chosen while the photo is cut
// goes before it, and then nothing begins.
void TestReplayWindow::pastedLineWaitsForThePhoto()
{
    QFETCH(QString, button);
    QFETCH(bool, sizeChosenMeanwhile);
    QImage photo(300, 300, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QPainter(&photo).fillRect(0, 0, 150, 300, Qt::red);
    const QString path = m_program->pictures().filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(path));
    QVERIFY(dropFile(form(), path).dropped);
    QTRY_VERIFY(photoLoadEnded(form()));
    QVERIFY(form().tileImage(0)->hasPicture());

    QGuiApplication::clipboard()->setText(QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 LU 0.800"));
    whenModalOpens([button](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    if (sizeChosenMeanwhile)
        choose(form(), "Size5");
    QTRY_VERIFY(photoLoadEnded(form()));
    const int side = sizeChosenMeanwhile ? 5 : 3;
    QCOMPARE(form().game().board().grid().side(), side);
    for (int t = 0; t < side * side - 1; ++t)
        QVERIFY2(form().tileImage(t)->hasPicture(), qPrintable(QString::number(t)));
    const bool replayed = !sizeChosenMeanwhile && button == u"ReplayPasted";
    const bool played = !sizeChosenMeanwhile && button == u"PlayPasted";
    QCOMPARE(form().replaying(), replayed);
    QCOMPARE(form().playing(), played);
    if (played)
        QCOMPARE(form().boardState(), Board({0, 1, 2, 3, 8, 4, 6, 7, 5}));
    if (replayed) {
        m_clock->advance(ReplayController::LeadInMs + 800);
        QCOMPARE(shownCells(form()), cellsOf(board::homeOrder(grid::SquareGrid(3))));
    }
}

// A pasted solve given up at its deal has no move to play back: only its deal is offered,
// and Return plays it.
void TestReplayWindow::pastedLineWithoutMovesOnlyPlays()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 - 5.000"));
    auto offered = std::make_shared<std::pair<bool, bool>>();
    whenModalOpens([offered](QWidget *ask) {
        *offered = {ask->findChild<QPushButton *>(QStringLiteral("ReplayPasted"))->isEnabled(),
                    ask->findChild<QPushButton *>(QStringLiteral("PlayPasted"))->isEnabled()};
        QTest::keyClick(ask, Qt::Key_Return);
    });
    // a warning instead is closed, rather than left to hold the test
    bool warned = false;
    QTimer closeWarning;
    connect(&closeWarning, &QTimer::timeout, &closeWarning, [&warned] {
        auto *const box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->icon() == QMessageBox::Warning) {
            warned = true;
            box->accept();
        }
    });
    closeWarning.start(10);
    choose(form(), "PasteSolve1");
    QVERIFY(!warned);
    QCOMPARE(*offered, std::pair(false, true));
    QVERIFY(!form().replaying());
    QVERIFY(form().playing());
    QCOMPARE(form().boardState(), Board({0, 1, 2, 3, 8, 4, 6, 7, 5}));
}

void TestReplayWindow::replayEndsForTheGame_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("Start") << QStringLiteral("Start1");
    QTest::newRow("Board Size") << QStringLiteral("Size5");
    QTest::newRow("a list file dropped") << QStringLiteral("drop");
    QTest::newRow("the window closed") << QStringLiteral("close");
}

// Start, another size, a set loaded or the window closed end a replay midway: its window
// goes, and none of its moves comes over the board that follows.
void TestReplayWindow::replayEndsForTheGame()
{
    QFETCH(QString, by);
    m_program->pictures().writeSet(QStringLiteral("other"), 90);
    m_program->pictures().writeFile(QStringLiteral("other.LST"), "other\n");
    form().replay(logOfPlay());
    m_clock->advance(ReplayController::LeadInMs + 700); // three moves played
    QVERIFY(form().replaying());
    if (by == u"drop") {
        QVERIFY(
            dropFile(form(), m_program->pictures().filePath(QStringLiteral("other.LST"))).dropped);
        QTRY_COMPARE(form().baseName(), QStringLiteral("other"));
    } else if (by == u"close") {
        QVERIFY(form().close());
    } else {
        choose(form(), by.toLatin1().constData());
    }
    QVERIFY(!form().replaying());
    QVERIFY(!control<QWidget>("ReplayWindow")->isVisible());
    const std::vector<int> after = shownCells(form());
    m_clock->advance(60'000);
    QCOMPARE(shownCells(form()), after);
    if (by != u"close")
        QCOMPARE(after, cellsOf(form().boardState()));
    QCOMPARE(form().playing(), by == u"Start1");
}

QTEST_MAIN(TestReplayWindow)
#include "tst_replaywindow.moc"
