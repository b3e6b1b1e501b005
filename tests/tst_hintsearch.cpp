// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/solverboards.h"
#include "game/hint/hintsearch.h"
#include "game/solver/patterntables.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using board::Board;

Q_DECLARE_METATYPE(HintSearch::Answer)

// Hint's search on its own thread: the answer it gives, and the answers it drops.
class TestHintSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<HintSearch::Answer>(); }
    void answersTheFirstSlideOfAShortestWay();
    void refusedTablesAreTold();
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

void TestHintSearch::refusedTablesAreTold()
{
    HintSearch search;
    search.setTablesPath(QStringLiteral("/nonexistent/tables.bin"));
    QSignalSpy spy(&search, &HintSearch::finished);
    search.start(solverboards::gapWalk({14}));
    const auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].kind, HintSearch::Answer::Kind::TablesRefused);
}

// Held in its first read of the tables, a search is cancelled, or replaced by one on
// another board: only the replacing search answers.
void TestHintSearch::cancelledAndReplacedSearchesAreDropped()
{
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
    search.start(solverboards::gapWalk({14, 13}));
    QVERIFY(entered->tryAcquire(1, 5000));
    search.cancel();
    open->release();
    QVERIFY(answersOf(search, spy).isEmpty());
    QVERIFY(!search.searching());

    const Board first = solverboards::gapWalk({14, 10});
    const Board second = solverboards::gapWalk({11});
    search.start(first);
    search.start(second);
    const auto answers = answersOf(search, spy);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers[0].board, second);
    QCOMPARE(answers[0].click, 15); // tile 12, back down home
    QCOMPARE(answers[0].length, 1);
}

QTEST_GUILESS_MAIN(TestHintSearch)
#include "tst_hintsearch.moc"
