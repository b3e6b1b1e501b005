// SPDX-License-Identifier: GPL-3.0-or-later
// A solve along the whole path a player takes, through the real main window: played by
// clicks to a win, kept in the records file move by move, found in Best Times (Solves and
// Statistics), replayed from there, copied from there and by Game > Copy Last Solve, and
// pasted back by Game > Paste Solve; and a given-up game kept as given up.
#include "fixtures/controls.h"
#include "fixtures/manualreplayclock.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "fixtures/stepclock.h"
#include "game/gamerules.h"
#include "startup/startup.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"
#include "window/boardgeometry.h"
#include "window/mainwindow.h"
#include "window/replayclock.h"
#include "window/replaycontroller.h"
#include "window/solverecorder.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using board::Board;

namespace {

// 3 x 3, the gap in the middle: tile 1 down and back up (a detour), then 4 left and 5 up.
//   1 2 3 / 4 _ 5 / 7 8 6
const Board Deal{0, 1, 2, 3, 8, 4, 6, 7, 5};
struct Click {
    qint64 ms;
    int position;
};
const std::vector<Click> Clicks{{0, 1}, {400, 4}, {1000, 5}, {1750, 8}};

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

// What the window shows and keeps of the game, to be found again after a replay.
struct Seen {
    std::vector<int> cells;
    bool gap;
    QString moves;
    QString time;
    Board board;
    std::int16_t moveCount;
    std::int32_t seconds;
    bool playing;
    bool operator==(const Seen &) const = default;
};

Seen seen(TForm1 &form)
{
    return {shownCells(form),
            form.tilePanel(form.game().board().grid().gapTile())->isVisible(),
            form.findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
            form.findChild<Panel *>(QStringLiteral("Panel20"))->caption(),
            form.boardState(),
            form.moves(),
            form.seconds(),
            form.playing()};
}

// The solves the records file keeps for boards of that side.
QJsonArray keptSolves(const QString &file, int side)
{
    QFile kept(file);
    if (!kept.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject top = QJsonDocument::fromJson(kept.readAll()).object();
    QJsonArray solves;
    for (const QJsonValue &picture : top.value(QStringLiteral("pictures")).toArray()) {
        if (picture[QStringLiteral("side")].toInt() == side)
            for (const QJsonValue &solve : picture[QStringLiteral("solves")].toArray())
                solves.append(solve);
    }
    return solves;
}

QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList texts;
    for (int c = 0; c < model.columnCount(); ++c)
        texts << model.index(row, c).data().toString();
    return texts;
}

} // namespace

class TestSolvePath : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wonSolveGoesThePlayersWholeWay();
    void replayFromBestTimesKeepsTheRunningGame();
    void givenUpGameShowsGivenUp();

private:
    TForm1 &form() { return m_program->form(); }
    // The program started again on the same home and pictures.
    void restart();
    // The replay's and the recorder's clocks the test's, and the board 3 x 3.
    void useTestClocks();
    QString recordsFile() const
    {
        return m_home->filePath(QStringLiteral("share/Quadrelle 15 Puzzle/records.json"));
    }
    // Plays Clicks on Deal to the win, the board after each move kept in boards.
    void playToTheWin(std::vector<std::vector<int>> &boards);
    // Opens Best Times by its action, and lets act work it while it is open.
    void openBestTimes(std::function<void(QWidget *)> act);
    // Chooses the first kept solve on Best Times' Solves page by a click and Replay, or
    // by the keyboard and Return.
    enum class By { Mouse, Keys };
    void replayFromBestTimes(By by = By::Mouse);
    // The boards a running replay shows until it ends, a move at a time.
    std::vector<std::vector<int>> watchReplay();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ProgramFixture> m_program;
    std::unique_ptr<ManualClock> m_clock;
    std::shared_ptr<qint64> m_now = std::make_shared<qint64>(0);
};

void TestSolvePath::initTestCase()
{
    startup::configureApplication(*qApp);
}

void TestSolvePath::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    useTestClocks();
}

void TestSolvePath::restart()
{
    QVERIFY(m_program->restart());
    useTestClocks();
}

void TestSolvePath::useTestClocks()
{
    m_clock = std::make_unique<ManualClock>();
    form().setReplayClock(m_clock.get());
    *m_now = 0;
    form().solveRecorder()->setClock(std::make_unique<StepClock>(m_now));
    if (!form().findChild<QAction *>(QStringLiteral("Size3"))->isChecked())
        choose(form(), "Size3");
}

void TestSolvePath::cleanup()
{
    m_program.reset();
    m_clock.reset();
    m_home.reset();
}

void TestSolvePath::playToTheWin(std::vector<std::vector<int>> &boards)
{
    startWith(form(), Deal);
    // the shortest is searched in the background from the deal; it is known long before
    // a player's first move, but a busy machine may hold the idle search back
    QTRY_COMPARE_WITH_TIMEOUT(form().solveRecorder()->shortest(), std::optional(2), 90000);
    acceptNextModal(); // the win's result
    for (const Click &click : Clicks) {
        *m_now = click.ms;
        clickTileAt(form(), click.position);
        boards.push_back(shownCells(form()));
    }
    QTRY_VERIFY(!form().playing());
}

void TestSolvePath::openBestTimes(std::function<void(QWidget *)> act)
{
    whenModalOpens(std::move(act));
    choose(form(), "BestTimes1");
    // a replay chosen there begins once the window's modal loop has returned
    QCoreApplication::processEvents();
}

void TestSolvePath::replayFromBestTimes(By by)
{
    openBestTimes([by](QWidget *window) {
        window->findChild<QTabWidget *>(QStringLiteral("BestTimesPages"))->setCurrentIndex(2);
        auto *const list = window->findChild<QTreeView *>(QStringLiteral("SolvesList"));
        if (by == By::Keys) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QRect cell = list->visualRect(list->model()->index(0, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("ReplayButton")),
                              Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
    });
    QTRY_VERIFY(form().replaying());
}

std::vector<std::vector<int>> TestSolvePath::watchReplay()
{
    std::vector<std::vector<int>> boards;
    std::vector<int> last = shownCells(form());
    auto *const step = form().findChild<QPushButton *>(QStringLiteral("ReplayStep"));
    // an hour of the replay's clock is more than any pace this solve is played at
    for (int ms = 0; ms < 3'600'000 && step->isEnabled(); ms += 10) {
        m_clock->advance(10);
        if (shownCells(form()) != last) {
            last = shownCells(form());
            boards.push_back(last);
        }
    }
    return boards;
}

// The won solve is in the file move by move, in Best Times' Solves and Statistics; its
// replay from there shows the player's boards at the player's moments with the cues of the
// play, and gives the board back; Copy there and Copy Last Solve give one line, and that
// line pasted replays the same boards and plays the same deal.
void TestSolvePath::wonSolveGoesThePlayersWholeWay()
{
    QSignalSpy cues(&form(), &TForm1::soundRequested);
    std::vector<std::vector<int>> played;
    playToTheWin(played);
    if (QTest::currentTestFailed())
        return;
    const QStringList playedCues = cueNames(cues);
    QCOMPARE(playedCues.size(), int(Clicks.size()) + 1);

    const QJsonArray solves = keptSolves(recordsFile(), 3);
    QCOMPARE(solves.size(), 1);
    const QJsonObject solve = solves.first().toObject();
    QCOMPARE(solve[QStringLiteral("deal")].toString(), QStringLiteral("1 2 3 4 0 5 7 8 6"));
    QCOMPARE(solve[QStringLiteral("log")].toString(), QStringLiteral("DU400L600U750"));
    QCOMPARE(solve[QStringLiteral("end")].toString(), QStringLiteral("solved"));
    QCOMPARE(solve[QStringLiteral("ms")].toInt(), 1750);
    QCOMPARE(solve[QStringLiteral("moves")].toInt(), 4);
    QCOMPARE(solve[QStringLiteral("shortest")].toInt(), 2);

    // Copy Last Solve now; Best Times' Copy gives the same line in the next session
    QGuiApplication::clipboard()->clear();
    choose(form(), "CopySolve1");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, QStringLiteral("3x3 1,2,3/4,0,5/7,8,6 DULU 1.750"));

    // the program started again: what Best Times shows and replays is the file's
    restart();
    const Seen afterStart = seen(form());
    QSignalSpy replayCues(&form(), &TForm1::soundRequested);
    openBestTimes([](QWidget *window) {
        auto *const pages = window->findChild<QTabWidget *>(QStringLiteral("BestTimesPages"));
        pages->setCurrentIndex(1);
        auto *const figures = window->findChild<QTreeWidget *>(QStringLiteral("StatisticsTable"));
        QVERIFY(figures);
        QCOMPARE(figures->topLevelItem(0)->text(1), QStringLiteral("1.750"));
        QCOMPARE(figures->topLevelItem(1)->text(1), QStringLiteral("4"));
        QCOMPARE(figures->topLevelItem(2)->text(1), QStringLiteral("2.29"));
        QCOMPARE(figures->topLevelItem(0)->text(2), QStringLiteral("1.750"));
        pages->setCurrentIndex(2);
        auto *const list = window->findChild<QTreeView *>(QStringLiteral("SolvesList"));
        QCOMPARE(list->model()->rowCount(), 1);
        const QStringList row = rowTexts(*list->model(), 0);
        QCOMPARE(row.mid(1, 4), QStringList({QStringLiteral("1.750"), QStringLiteral("4"),
                                             QStringLiteral("2.29"), QStringLiteral("2 (+2)")}));
        QCOMPARE(row.at(5), QString());
        closeModal(window);
    });
    replayFromBestTimes();
    // the deal, then each move exactly at its logged moment
    std::vector<int> last = shownCells(form());
    QCOMPARE(shownCells(form()), [] {
        std::vector<int> cells(Deal.size());
        for (std::size_t p = 0; p < Deal.size(); ++p)
            cells[std::size_t(Deal[p])] = int(p);
        return cells;
    }());
    std::int64_t at = -ReplayController::LeadInMs;
    for (std::size_t k = 0; k < Clicks.size(); ++k) {
        m_clock->advance(Clicks[k].ms - at - 1);
        QCOMPARE(shownCells(form()), last);
        m_clock->advance(1);
        last = played[k];
        QCOMPARE(shownCells(form()), last);
        at = Clicks[k].ms;
    }
    QCOMPARE(cueNames(replayCues), playedCues);
    QCOMPARE(form().findChild<Panel *>(QStringLiteral("Panel19"))->caption(),
             QStringLiteral("Move:  4"));
    QTest::mouseClick(form().findChild<QPushButton *>(QStringLiteral("ReplayStop")),
                      Qt::LeftButton);
    QVERIFY(!form().replaying());
    QCOMPARE(seen(form()), afterStart);
    // a replay is no game: the file is as the win left it
    QCOMPARE(keptSolves(recordsFile(), 3).size(), 1);

    QGuiApplication::clipboard()->clear();
    openBestTimes([](QWidget *window) {
        window->findChild<QTabWidget *>(QStringLiteral("BestTimesPages"))->setCurrentIndex(2);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CopyButton")),
                          Qt::LeftButton);
        closeModal(window);
    });
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    // the line pasted replays the same boards
    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("ReplayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().replaying());
    QCOMPARE(watchReplay(), played);
    QTest::mouseClick(form().findChild<QPushButton *>(QStringLiteral("ReplayStop")),
                      Qt::LeftButton);
    QCOMPARE(seen(form()), afterStart);

    // and plays its deal
    whenModalOpens([](QWidget *ask) {
        QTest::mouseClick(ask->findChild<QPushButton *>(QStringLiteral("PlayPasted")),
                          Qt::LeftButton);
    });
    choose(form(), "PasteSolve1");
    QVERIFY(form().playing());
    QCOMPARE(form().boardState(), Deal);
    QCOMPARE(form().moves(), std::int16_t(0));
}

// Best Times opened during a game and a solve replayed from it: the game's board, counters
// and clock wait meanwhile and come back at Stop, and the game plays on.
void TestSolvePath::replayFromBestTimesKeepsTheRunningGame()
{
    std::vector<std::vector<int>> played;
    playToTheWin(played);
    startWith(form(), Deal);
    clickTileAt(form(), 5);
    tick(form(), 2);
    const Seen before = seen(form());
    QCOMPARE(before.seconds, 2);
    replayFromBestTimes(By::Keys);
    QCOMPARE(form().timer()->interval(), 0);
    QCOMPARE(watchReplay(), played);
    QTest::mouseClick(form().findChild<QPushButton *>(QStringLiteral("ReplayStop")),
                      Qt::LeftButton);
    QVERIFY(!form().replaying());
    QCOMPARE(seen(form()), before);
    QCOMPARE(form().timer()->interval(), gamerules::ClockInterval);
    acceptNextModal(); // the win's result
    clickTileAt(form(), 8);
    QVERIFY(!form().playing());
    // the game's own two moves, nothing of the replay's
    const QJsonArray solves = keptSolves(recordsFile(), 3);
    QCOMPARE(solves.size(), 2);
    QCOMPARE(solves.last()[QStringLiteral("log")].toString(), QStringLiteral("LU"));
    QCOMPARE(solves.last()[QStringLiteral("moves")].toInt(), 2);
}

// A game given up after a move is kept as given up, and Best Times says so.
void TestSolvePath::givenUpGameShowsGivenUp()
{
    startWith(form(), Deal);
    *m_now = 0;
    clickTileAt(form(), 5);
    *m_now = 650;
    whenModalOpens(closeModal); // the give-up dialog
    choose(form(), "GiveUp2");
    QVERIFY(!form().playing());

    const QJsonArray solves = keptSolves(recordsFile(), 3);
    QCOMPARE(solves.size(), 1);
    QCOMPARE(solves.first()[QStringLiteral("end")].toString(), QStringLiteral("givenUp"));
    QCOMPARE(solves.first()[QStringLiteral("log")].toString(), QStringLiteral("L"));

    openBestTimes([](QWidget *window) {
        auto *const list = window->findChild<QTreeView *>(QStringLiteral("SolvesList"));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(rowTexts(*list->model(), 0).at(5), QStringLiteral("Given up"));
        // not a best time, and no figure of a win
        auto *const figures = window->findChild<QTreeWidget *>(QStringLiteral("StatisticsTable"));
        QCOMPARE(figures->topLevelItem(0)->text(1), QStringLiteral("\u2013"));
        QCOMPARE(figures->topLevelItem(1)->text(2), QStringLiteral("\u2013"));
        closeModal(window);
    });
}

QTEST_MAIN(TestSolvePath)
#include "tst_solvepath.moc"
