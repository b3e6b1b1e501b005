// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/solverboards.h"
#include "game/hint/hintsearch.h"
#include "game/shuffle.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <atomic>
#include <memory>
#include <random>

using board::Board;

Q_DECLARE_METATYPE(HintSearch::Answer)

// Hint's search on its own thread: the answer it gives, and the answers it drops.
class TestHintSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<HintSearch::Answer>(); }
    void answersTheFirstSlideOfAShortestWay();
    void solutionOfAnySideReplaysHome_data();
    void solutionOfAnySideReplaysHome();
    void keptSolutionAnswersWithoutASearch();
    void refusedTablesAreTold_data();
    void refusedTablesAreTold();
    void cancelledAndReplacedSearchesAreDropped_data();
    void cancelledAndReplacedSearchesAreDropped();
};

namespace {

const QString Tables = QStringLiteral(QUADRELLE_TEST_SOLVER_TABLES);

// The answers finished() gave, once no search is out any more.
QList<HintSearch::Answer> answersOf(const HintSearch &search, const QSignalSpy &spy)
{
    if (!QTest::qWaitFor([&search] { return !search.searching(); }, 10000))
        return {};
    QList<HintSearch::Answer> answers;
    for (const QList<QVariant> &call : spy)
        answers << call.at(0).value<HintSearch::Answer>();
    return answers;
}

// A solvable deal of a side, the same every run.
Board dealt(int side, unsigned seed)
{
    const grid::SquareGrid grid(side);
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> tiles(0, grid.cellCount() - 1);
    return board::solvableShuffled([&] { return tiles(engine); }, grid);
}

Board afterClick(const Board &board, int click)
{
    return board::afterClicks(board, std::array{click}).value_or(board);
}

} // namespace

// The gap walked six cells from home: each tile one slide from home, the last slid first.
void TestHintSearch::answersTheFirstSlideOfAShortestWay()
{
    HintSearch search;
    search.setTablesPath(Tables);
    QSignalSpy spy(&search, &HintSearch::finished);
    const Board deal = solverboards::gapWalk({14, 13, 12, 8, 4, 0});
    search.start(deal);
    QVERIFY(search.searching());
    const auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].kind, HintSearch::Answer::Kind::Found);
    QCOMPARE(answers[0].board, deal);
    QCOMPARE(answers[0].click, 4); // the tile below the gap, back up home
    QCOMPARE(answers[0].length, 6);
}

void TestHintSearch::solutionOfAnySideReplaysHome_data()
{
    QTest::addColumn<Board>("deal");
    QTest::addColumn<bool>("exact");
    QTest::newRow("3 x 3, from its complete table") << dealt(3, 3) << true;
    QTest::newRow("5 x 5, near-shortest") << dealt(5, 5) << false;
    QTest::newRow("10 x 10, near-shortest") << dealt(10, 10) << false;
}

// Hint after hint, each slide taken, walks the deal home in exactly the moves the first
// answer counted, one fewer each time, all told as exact or not as the side's solver is.
void TestHintSearch::solutionOfAnySideReplaysHome()
{
    QFETCH(Board, deal);
    QFETCH(bool, exact);
    HintSearch search;
    search.setTablesPath(Tables);
    QSignalSpy spy(&search, &HintSearch::finished);
    search.start(deal);
    auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    const int length = answers[0].length;
    QVERIFY(length > 0);
    Board board = deal;
    for (int left = length; left > 0; --left) {
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0].kind, HintSearch::Answer::Kind::Found);
        QCOMPARE(answers[0].board, board);
        QCOMPARE(answers[0].length, left);
        QCOMPARE(answers[0].exact, exact);
        const Board next = afterClick(board, answers[0].click);
        QVERIFY2(next != board, "the answer is a click beside the gap");
        board = next;
        spy.clear();
        if (left > 1) {
            search.start(board);
            answers = answersOf(search, spy);
        }
    }
    QVERIFY(board::isSolved(board));
}

// Once a solution is found, a board on its path (the next one, or the searched one again
// after a slide taken back) is answered from it without a search; a board off it is
// searched; and an answer from it is dropped when cancelled, as a search's is.
void TestHintSearch::keptSolutionAnswersWithoutASearch()
{
    HintSearch search;
    search.setTablesPath(Tables);
    auto searches = std::make_shared<std::atomic<int>>(0);
    search.setBeforeSearch([searches] { ++*searches; });
    QSignalSpy spy(&search, &HintSearch::finished);
    const Board deal = dealt(5, 7);
    search.start(deal);
    const auto first = answersOf(search, spy);
    QCOMPARE(first.size(), 1);
    QCOMPARE(searches->load(), 1);

    const Board next = afterClick(deal, first[0].click);
    Board afterTwo = next;
    for (const Board &onPath : {next, deal}) {
        spy.clear();
        search.start(onPath);
        QVERIFY(search.searching()); // the answer still comes through the event loop
        const auto kept = answersOf(search, spy);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].board, onPath);
        QCOMPARE(kept[0].length, first[0].length - (onPath == next ? 1 : 0));
        QCOMPARE(searches->load(), 1);
        if (onPath == next)
            afterTwo = afterClick(next, kept[0].click);
    }
    QCOMPARE(spy.size(), 1);

    spy.clear();
    search.start(next);
    search.cancel();
    QVERIFY(answersOf(search, spy).isEmpty());
    QVERIFY(!search.searching());

    // a slide from the next board that neither takes the first back nor is the second
    Board offPath = next;
    for (int p = 0; p < deal.grid().cellCount() && offPath == next; ++p) {
        const Board other = afterClick(next, p);
        if (other != deal && other != afterTwo)
            offPath = other;
    }
    QVERIFY(offPath != next);
    search.start(offPath);
    QCOMPARE(answersOf(search, spy).size(), 1);
    QCOMPARE(searches->load(), 2);
}

void TestHintSearch::refusedTablesAreTold_data()
{
    QTest::addColumn<Board>("deal");
    QTest::addColumn<bool>("needsTables");
    QTest::newRow("3 x 3") << dealt(3, 1) << false;
    QTest::newRow("4 x 4") << solverboards::gapWalk({14}) << true;
    QTest::newRow("5 x 5") << dealt(5, 1) << true;
    QTest::newRow("10 x 10") << dealt(10, 1) << true;
}

// Without the tables every side but 3 x 3 (whose table is made, not read) says so.
void TestHintSearch::refusedTablesAreTold()
{
    QFETCH(Board, deal);
    QFETCH(bool, needsTables);
    HintSearch search;
    search.setTablesPath(QStringLiteral("/nonexistent/tables.bin"));
    QSignalSpy spy(&search, &HintSearch::finished);
    search.start(deal);
    const auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].kind, needsTables ? HintSearch::Answer::Kind::TablesRefused
                                          : HintSearch::Answer::Kind::Found);
}

void TestHintSearch::cancelledAndReplacedSearchesAreDropped_data()
{
    QTest::addColumn<Board>("held");
    QTest::addColumn<Board>("first");
    QTest::addColumn<Board>("second");
    QTest::addColumn<int>("click");  // the second's answer
    QTest::addColumn<int>("length"); // and its length, if known
    QTest::newRow("4 x 4") << solverboards::gapWalk({14, 13}) << solverboards::gapWalk({14, 10})
                           << solverboards::gapWalk({11}) << 15 /* tile 12, back down home */
                           << 1;
    const Board ten = board::homeOrder(grid::SquareGrid(10));
    QTest::newRow("10 x 10") << dealt(10, 2) << dealt(10, 3) << afterClick(ten, 89) << 99 << 1;
}

// Held where it reads the tables, a search is cancelled, or replaced by one on another
// board: only the replacing search answers.
void TestHintSearch::cancelledAndReplacedSearchesAreDropped()
{
    QFETCH(Board, held);
    QFETCH(Board, first);
    QFETCH(Board, second);
    QFETCH(int, click);
    QFETCH(int, length);
    HintSearch search;
    search.setTablesPath(Tables);
    auto entered = std::make_shared<QSemaphore>();
    auto open = std::make_shared<QSemaphore>();
    search.setBeforeSearch([entered, open] {
        entered->release();
        open->acquire();
        open->release(); // and every later search passes
    });
    QSignalSpy spy(&search, &HintSearch::finished);
    search.start(held);
    QVERIFY(entered->tryAcquire(1, 5000));
    search.cancel();
    open->release();
    QVERIFY(answersOf(search, spy).isEmpty());
    QVERIFY(!search.searching());

    search.start(first);
    search.start(second);
    const auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].board, second);
    QCOMPARE(answers[0].click, click);
    QCOMPARE(answers[0].length, length);
}

QTEST_GUILESS_MAIN(TestHintSearch)
#include "tst_hintsearch.moc"
