// SPDX-License-Identifier: GPL-3.0-or-later
// Every game logged move by move, through the real main window as a player drives it:
// clicks, arrow keys, a line slide, Undo, Hint, Give Up, the strip; the deal's shortest
// length searched in the background; the figures of a win in the tool bar and for a
// screen reader.
#include "fixtures/boardfixture.h"
#include "fixtures/controls.h"
#include "fixtures/modaldriver.h"
#include "fixtures/programfixture.h"
#include "fixtures/searchhold.h"
#include "fixtures/solverboards.h"
#include "fixtures/stepclock.h"
#include "game/hint/shortestsearch.h"
#include "game/solver/solver.h"
#include "game/solver/threebythreetable.h"
#include "screenreader/boardclient.h"
#include "settings/optionstore.h"
#include "startup/startup.h"
#include "widgets/label.h"
#include "window/mainwindow.h"
#include "window/solvefigures.h"
#include "window/solverecorder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>
#include <utility>

using board::Board;
using grid::Direction;

namespace {

std::vector<std::int16_t> cellsOf(const Board &b)
{
    return {b.begin(), b.end()};
}

// The log's moves played from its deal, each by the arrow key's rule (the tile beside the
// gap that moves that way): the boards passed, or nothing at a move no tile can make.
std::optional<Board> replayed(const game::SolveLog &log)
{
    Board b{grid::SquareGrid(log.side)};
    if (log.deal.size() != b.size())
        return std::nullopt;
    std::copy(log.deal.begin(), log.deal.end(), b.begin());
    for (const game::LoggedMove &move : log.moves) {
        const std::optional<int> p = board::tileSlidingIntoGap(b, move.direction);
        if (!p)
            return std::nullopt;
        b = board::afterClicks(b, std::array{*p}).value();
    }
    return b;
}

// What a player does in the played game, at a moment of the test's clock.
enum class Act { ClickAt, Undo, Hint, ShiftLeft, Left };
struct Step {
    qint64 ms;
    Act act;
    int position = -1; // for ClickAt
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)
Q_DECLARE_METATYPE(std::vector<game::LoggedMove>)

class TestSolveRecorder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_program.reset(); }
    void playedGameIsLogged_data();
    void playedGameIsLogged();
    void randomGameReplaysToTheSolvedBoard();
    void giveUpLogsGivenUp();
    void noLogWithoutASolve_data();
    void noLogWithoutASolve();
    void shortestIsTheSolvers_data();
    void shortestIsTheSolvers();
    void noStaleShortestAfterStart();
    void figuresWording_data();
    void figuresWording();

private:
    TForm1 &form() { return m_program->form(); }
    SolveRecorder &recorder() { return *form().solveRecorder(); }
    QString readout()
    {
        const QString shortest =
            form().findChild<Label *>(QStringLiteral("SolveShortest"))->caption();
        return form().findChild<Label *>(QStringLiteral("SolveFigures"))->caption() +
               (shortest.isEmpty() ? QString() : u'\n' + shortest);
    }
    QString announced()
    {
        return qobject_cast<BoardClient *>(form().centralWidget())->announcement();
    }
    void play(const Step &step);
    // Starts deal on a board of its side, the logs it finishes kept in m_logs.
    void startDeal(const Board &deal);

    QTemporaryDir m_home;
    std::unique_ptr<ProgramFixture> m_program;
    std::shared_ptr<qint64> m_now = std::make_shared<qint64>(0);
    std::vector<game::SolveLog> m_logs;
};

// The records these games make are their own, not the test home's.
void TestSolveRecorder::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QDir(m_home.path()).filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_home.path()).filePath(QStringLiteral("data")).toUtf8());
    startup::configureApplication(*qApp);
}

void TestSolveRecorder::init()
{
    // every case begins with the options off, on 4 x 4
    QFile::remove(settings::OptionStore(settings::OptionStore::standardFolder()).filePath());
    m_program = std::make_unique<ProgramFixture>();
    QVERIFY(m_program->start());
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    *m_now = 0;
    recorder().setClock(std::make_unique<StepClock>(m_now));
    m_logs.clear();
    connect(&form(), &TForm1::solveFinished, this,
            [this](const game::SolveLog &log) { m_logs.push_back(log); });
}

void TestSolveRecorder::startDeal(const Board &deal)
{
    const int side = deal.grid().side();
    if (form().boardState().grid() != deal.grid())
        choose(form(), QStringLiteral("Size%1").arg(side).toLatin1().constData());
    startWith(form(), deal);
}

void TestSolveRecorder::play(const Step &step)
{
    *m_now = step.ms;
    const std::int16_t before = form().moves();
    switch (step.act) {
    case Act::ClickAt:
        clickTileAt(form(), step.position);
        break;
    case Act::Undo:
        choose(form(), "Undo1");
        break;
    case Act::Hint:
        choose(form(), "Hint1");
        // the first search reads the solver's tables
        QTRY_VERIFY_WITH_TIMEOUT(form().moves() != before || !form().playing(), 30000);
        break;
    case Act::ShiftLeft:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
        break;
    case Act::Left:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        break;
    }
}

void TestSolveRecorder::playedGameIsLogged_data()
{
    QTest::addColumn<bool>("lineSlides");
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<std::vector<game::LoggedMove>>("moves");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QString>("figures");
    // the deal: home with tile 9 up a row and 13, 14 one cell right: three moves from home
    //   0  1  2  3 /  4  5  6  7 /  8  _ 10 11 / 12  9 13 14
    QTest::newRow("click, Undo, Hint, Shift+Left's line of two")
        << true
        << std::vector<Step>{{0, Act::ClickAt, 8},
                             {400, Act::Undo},
                             {1000, Act::Hint},
                             {2500, Act::ShiftLeft}}
        << std::vector<game::LoggedMove>{{Direction::Right, 0},
                                         {Direction::Left, 400},
                                         {Direction::Up, 1000},
                                         {Direction::Left, 2500},
                                         {Direction::Left, 2500}}
        << 3 << QStringLiteral("0:02.50 · 3 move(s) · 1.20 TPS\nshortest 3, 0 move(s) over");
    QTest::newRow("clicks and keys, a detour, one line by a click")
        << true
        << std::vector<Step>{{0, Act::ClickAt, 10},    {1234, Act::ClickAt, 11}, {2345, Act::Undo},
                             {3000, Act::Undo},        {3500, Act::ClickAt, 5},  {4000, Act::Hint},
                             {5000, Act::ClickAt, 13}, {61007, Act::ClickAt, 15}}
        << std::vector<game::LoggedMove>{{Direction::Left, 0},     {Direction::Left, 1234},
                                         {Direction::Right, 2345}, {Direction::Right, 3000},
                                         {Direction::Down, 3500},  {Direction::Up, 4000},
                                         {Direction::Up, 5000},    {Direction::Left, 61007},
                                         {Direction::Left, 61007}}
        << 5 << QStringLiteral("1:01.00 · 5 move(s) · 0.08 TPS\nshortest 3, 2 move(s) over");
    QTest::newRow("single slides only: Left is no line")
        << false << std::vector<Step>{{0, Act::ClickAt, 13}, {250, Act::Left}, {999, Act::Left}}
        << std::vector<game::LoggedMove>{{Direction::Up, 0},
                                         {Direction::Left, 250},
                                         {Direction::Left, 999}}
        << 3 << QStringLiteral("0:00.99 · 3 move(s) · 3.00 TPS\nshortest 3, 0 move(s) over");
}

// A played game's log is the deal, each tile's move as it went (a line slide a move per
// tile at one moment, Undo's and Hint's slides as the slides they make), its end and
// summary and the deal's shortest; its moves, replayed on the deal, solve it. The tool
// bar shows its figures and a screen reader hears them once the result dialog closes.
void TestSolveRecorder::playedGameIsLogged()
{
    QFETCH(bool, lineSlides);
    QFETCH(std::vector<Step>, steps);
    QFETCH(std::vector<game::LoggedMove>, moves);
    QFETCH(int, moveCount);
    QFETCH(QString, figures);
    if (lineSlides)
        choose(form(), "SlideWholeLines1");
    const Board deal = solverboards::gapWalk({14, 13, 9});
    startDeal(deal);
    // the search reads the tables first, at idle priority: a busy machine keeps it waiting
    QTRY_COMPARE_WITH_TIMEOUT(recorder().shortest(), std::optional(3), 90000);
    QCOMPARE(readout(), QString());
    acceptNextModal();
    for (const Step &step : steps)
        play(step);
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(1));

    game::SolveLog expected;
    expected.side = 4;
    expected.deal = cellsOf(deal);
    expected.moves = moves;
    expected.end = game::SolveEnd::Solved;
    expected.ms = moves.back().ms;
    expected.moveCount = moveCount;
    const auto asked = [&steps](Act act) {
        return std::ranges::any_of(steps, [act](const Step &s) { return s.act == act; });
    };
    expected.hintUsed = asked(Act::Hint);
    expected.undoUsed = asked(Act::Undo);
    expected.shortest = 3;
    QCOMPARE(m_logs.front(), expected);
    QCOMPARE(replayed(m_logs.front()), std::optional(board::homeOrder()));

    QCOMPARE(readout(), figures);
    QVERIFY(announced().startsWith(QStringLiteral("Solved in %1 seconds with %2 move(s), ")
                                       .arg(double(expected.ms) / 1000, 0, 'f', 2)
                                       .arg(moveCount)));
    QVERIFY(announced().endsWith(
        QStringLiteral("Shortest solution: 3; %1 move(s) over it.").arg(moveCount - 3)));
    // the next deal clears the figures
    startWith(form(), deal);
    QCOMPARE(readout(), QString());
}

// A long game of random clicks, line slides and Undo, won by Hint after Hint on 3 x 3:
// replayed from its deal, the log's moves pass the boards the window showed and end home.
void TestSolveRecorder::randomGameReplaysToTheSolvedBoard()
{
    choose(form(), "SlideWholeLines1");
    choose(form(), "SolvableDealsOnly1");
    choose(form(), "Size3");
    std::mt19937 engine(29);
    std::uniform_int_distribution<int> cell(0, 8);
    form().setTileDraw([&engine, &cell] { return cell(engine); });
    choose(form(), "Start1");
    QVERIFY(form().playing());
    std::vector<Board> shown;
    for (int i = 0; i < 60; ++i) {
        *m_now = 100 * i;
        if (i % 7 == 6)
            choose(form(), "Undo1");
        else
            clickTileAt(form(), cell(engine));
        if (!form().playing())
            break;
        shown.push_back(form().boardState());
    }
    acceptNextModal();
    for (int hints = 0; form().playing() && hints < 40; ++hints) {
        const std::int16_t before = form().moves();
        choose(form(), "Hint1");
        QTRY_VERIFY_WITH_TIMEOUT(form().moves() != before || !form().playing(), 30000);
    }
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(1));
    const game::SolveLog &log = m_logs.front();
    QCOMPARE(log.side, 3);
    QVERIFY(log.moves.size() > shown.size());
    QCOMPARE(replayed(log), std::optional(board::homeOrder(grid::SquareGrid(3))));
}

// Give Up logs the game so far as given up, a hint asked after its last move counted; an
// unsolvable deal has no shortest length.
void TestSolveRecorder::giveUpLogsGivenUp()
{
    Board crossed = boardfixture::homeWithGapAt(11);
    std::swap(crossed[0], crossed[1]);
    startDeal(crossed);
    *m_now = 5000;
    clickTileAt(form(), 15);
    *m_now = 5700;
    clickTileAt(form(), 14);
    acceptNextModal();
    choose(form(), "Hint1"); // the window saying the deal cannot be solved
    QVERIFY(m_logs.empty());
    acceptNextModal();
    choose(form(), "GiveUp2");
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(1));
    game::SolveLog expected;
    expected.deal = cellsOf(crossed);
    expected.moves = {{Direction::Up, 0}, {Direction::Right, 700}};
    expected.end = game::SolveEnd::GivenUp;
    expected.ms = 700;
    expected.moveCount = 2;
    expected.hintUsed = true;
    QCOMPARE(m_logs.front(), expected);
    QVERIFY(!recorder().shortest());
    // no figures for a game given up
    QCOMPARE(readout(), QString());
}

void TestSolveRecorder::noLogWithoutASolve_data()
{
    QTest::addColumn<bool>("strip"); // else the window closes mid-game
    QTest::newRow("completed by the strip") << true;
    QTest::newRow("window closed") << false;
}

// A completion by the status-bar strip and a game left by closing the window log nothing;
// the game after a completion logs only its own moves.
void TestSolveRecorder::noLogWithoutASolve()
{
    QFETCH(bool, strip);
    const Board deal = solverboards::gapWalk({14, 13});
    startDeal(deal);
    clickTileAt(form(), 12);
    if (!strip) {
        form().close();
        QCOMPARE(m_logs.size(), std::size_t(0));
        return;
    }
    acceptNextModal();
    clickStatusStrip(form());
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(0));
    QCOMPARE(readout(), QString());

    startDeal(deal);
    acceptNextModal();
    clickTileAt(form(), 14);
    clickTileAt(form(), 15);
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(1));
    QCOMPARE(m_logs.front().moves,
             (std::vector<game::LoggedMove>{{Direction::Left, 0}, {Direction::Left, 0}}));
}

void TestSolveRecorder::shortestIsTheSolvers_data()
{
    QTest::addColumn<QString>("cells"); // as solverboards::parse reads them
    QTest::addColumn<int>("walk");      // random slides from there, none straight back
    QTest::newRow("Korf 55, 41 moves") << QString::fromLatin1(solverboards::Korf[0].cells) << 0;
    QTest::newRow("twenty random slides from home")
        << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0") << 20;
}

// The shortest length found at the deal is the optimal solver's, and a win along the
// solver's own solution is that many moves: none over it.
void TestSolveRecorder::shortestIsTheSolvers()
{
    QFETCH(QString, cells);
    QFETCH(int, walk);
    Board deal = solverboards::parse(cells.toLatin1().constData());
    std::mt19937 engine(20);
    Board before = deal;
    for (int moved = 0; moved < walk;) {
        const Direction d = grid::Directions[std::size_t(engine() % 4)];
        const auto p = board::tileSlidingIntoGap(deal, d);
        if (!p)
            continue;
        Board next = board::afterClicks(deal, std::array{*p}).value();
        if (next != before) {
            before = std::exchange(deal, std::move(next));
            ++moved;
        }
    }
    const auto loaded = solver::PatternTables::load(QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES));
    QVERIFY(loaded.tables);
    const auto solution = solver::Solver(loaded.tables).solve(deal);
    QVERIFY(solution);
    const int length = int(solution->clicks.size());
    QVERIFY(length > walk / 2);

    startDeal(deal);
    QTRY_COMPARE_WITH_TIMEOUT(recorder().shortest(), std::optional(length), 90000);
    acceptNextModal();
    for (const int p : solution->clicks)
        clickTileAt(form(), p);
    QTRY_VERIFY(!form().playing());
    QCOMPARE(m_logs.size(), std::size_t(1));
    QCOMPARE(m_logs.front().shortest, std::optional(length));
    QCOMPARE(m_logs.front().moveCount, length);
    QVERIFY(readout().endsWith(QStringLiteral("shortest %1, 0 move(s) over").arg(length)));
}

// A new deal forgets the last one's shortest length: one held in its search is not known
// at the win, and the length of a search cancelled by Give Up never counts for the next.
void TestSolveRecorder::noStaleShortestAfterStart()
{
    const grid::SquareGrid three(3);
    const solver::ThreeByThreeTable table;
    // the gap walked from home along the bottom row and up: three moves
    const Board first = board::afterClicks(board::homeOrder(three), std::array{7, 6, 3}).value();
    const Board second = boardfixture::homeWithGapAt(7, three);
    QCOMPARE(table.distance(first), std::optional(3));
    QCOMPARE(table.distance(second), std::optional(1));

    // the first deal's length is found; the second's search is held through its win
    startDeal(first);
    QTRY_COMPARE_WITH_TIMEOUT(recorder().shortest(), std::optional(3), 30000);
    acceptNextModal();
    choose(form(), "GiveUp2");
    QTRY_VERIFY(!form().playing());
    {
        SearchHold hold(recorder().shortestSearch());
        startDeal(second);
        QVERIFY(hold.held());
        QVERIFY(!recorder().shortest());
        acceptNextModal();
        clickTileAt(form(), 8);
        QTRY_VERIFY(!form().playing());
        QCOMPARE(m_logs.size(), std::size_t(2));
        QCOMPARE(m_logs.back().shortest, std::nullopt);
        QVERIFY(!readout().contains(QStringLiteral("shortest")));
    }

    // the first deal's search, held and then cancelled by Give Up, tells nothing of the next
    {
        SearchHold hold(recorder().shortestSearch());
        startDeal(first);
        QVERIFY(hold.held());
        acceptNextModal();
        choose(form(), "GiveUp2");
        QTRY_VERIFY(!form().playing());
        startDeal(second);
        hold.release();
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder().shortest(), std::optional(1), 30000);
    QTRY_VERIFY(!recorder().shortestSearch().searching());
    QCOMPARE(recorder().shortest(), std::optional(1));
}

void TestSolveRecorder::figuresWording_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("shortest"); // -1: not known
    QTest::addColumn<QString>("lines");
    QTest::newRow("under a minute, to the hundredth, rounded down")
        << 59999 << 120 << 80
        << QStringLiteral("0:59.99 · 120 move(s) · 2.00 TPS|shortest 80, 40 move(s) over");
    QTest::newRow("a minute") << 60000 << 6 << -1
                              << QStringLiteral("1:00.00 · 6 move(s) · 0.10 TPS|");
    QTest::newRow("over an hour, in minutes")
        << 3723450 << 300 << 52
        << QStringLiteral("62:03.45 · 300 move(s) · 0.08 TPS|shortest 52, 248 move(s) over");
    QTest::newRow("every move at one moment: no rate")
        << 0 << 3 << 3 << QStringLiteral("0:00.00 · 3 move(s) · – TPS|shortest 3, 0 move(s) over");
}

// The tool bar's two lines for a win's figures: minutes and seconds to the hundredth, the
// rate over the solving time, the moves over the shortest where it is known.
void TestSolveRecorder::figuresWording()
{
    QFETCH(int, ms);
    QFETCH(int, moves);
    QFETCH(int, shortest);
    QFETCH(QString, lines);
    game::SolveLog log;
    log.ms = ms;
    log.moveCount = moves;
    if (shortest >= 0)
        log.shortest = shortest;
    QCOMPARE(SolveFigures::figuresLine(log) + u'|' + SolveFigures::shortestLine(log), lines);
}

QTEST_MAIN(TestSolveRecorder)
#include "tst_solverecorder.moc"
