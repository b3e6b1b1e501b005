// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/boardfixture.h"
#include "game/board.h"
#include "game/shuffle.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <vector>

using board::Board;
using board::Direction;

Q_DECLARE_METATYPE(std::optional<Direction>)

using boardfixture::homeWithGapAt;

class TestBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void slideOnlyBesideTheGap_data();
    void slideOnlyBesideTheGap();
    void everyNeighbourPairAgreesWithGridDistance();
    void solvedOnlyInHomeOrder();
    void clicksReplayedInTurn();
    void shuffleRedrawsUsedTiles();
    void shuffleSkipsDrawsOutsideTheBoard();
    void shuffleIsUniformOverTiles();
};

void TestBoard::slideOnlyBesideTheGap_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("gap");
    QTest::addColumn<std::optional<Direction>>("slide");
    QTest::newRow("3 to 4 does not wrap") << 3 << 4 << std::optional<Direction>();
    QTest::newRow("4 to 3 does not wrap") << 4 << 3 << std::optional<Direction>();
    QTest::newRow("7 to 8 does not wrap") << 7 << 8 << std::optional<Direction>();
    QTest::newRow("14 right into 15") << 14 << 15 << std::optional(Direction::Right);
    QTest::newRow("1 left into 0") << 1 << 0 << std::optional(Direction::Left);
    QTest::newRow("0 down into 4") << 0 << 4 << std::optional(Direction::Down);
    QTest::newRow("12 up into 8") << 12 << 8 << std::optional(Direction::Up);
    QTest::newRow("11 left into 10") << 11 << 10 << std::optional(Direction::Left);
    QTest::newRow("diagonal") << 5 << 10 << std::optional<Direction>();
    QTest::newRow("two apart") << 0 << 2 << std::optional<Direction>();
    QTest::newRow("outside the board") << 16 << 15 << std::optional<Direction>();
}

void TestBoard::slideOnlyBesideTheGap()
{
    QFETCH(int, position);
    QFETCH(int, gap);
    QFETCH(std::optional<Direction>, slide);
    const Board b = homeWithGapAt(gap);
    QCOMPARE(board::slideTowardsGap(b, position), slide);
    if (slide)
        QCOMPARE(board::target(position, *slide), gap);
}

void TestBoard::everyNeighbourPairAgreesWithGridDistance()
{
    for (int gap = 0; gap < board::CellCount; ++gap) {
        const Board b = homeWithGapAt(gap);
        for (int p = 0; p < board::CellCount; ++p) {
            const int distance = std::abs(p / 4 - gap / 4) + std::abs(p % 4 - gap % 4);
            const auto slide = board::slideTowardsGap(b, p);
            QVERIFY2(slide.has_value() == (distance == 1),
                     qPrintable(QStringLiteral("tile at %1, gap at %2").arg(p).arg(gap)));
            if (slide)
                QCOMPARE(board::target(p, *slide), gap);
        }
    }
}

void TestBoard::solvedOnlyInHomeOrder()
{
    QVERIFY(board::isSolved(board::homeOrder()));
    QVERIFY(!board::isSolved(homeWithGapAt(14)));
    Board last = board::homeOrder();
    std::swap(last[0], last[1]);
    QVERIFY(!board::isSolved(last));
}

// A list of clicks, as a solution is: the gap out to the corner and back is home again,
// and a click on a tile that cannot slide spoils the whole list.
void TestBoard::clicksReplayedInTurn()
{
    const std::vector<int> outAndBack = {14, 13, 9, 13, 14, 15};
    QCOMPARE(board::afterClicks(board::homeOrder(), outAndBack), board::homeOrder());
    const std::vector<int> out = {14, 10};
    Board expected = board::homeOrder();
    expected[15] = 14;
    expected[14] = 10;
    expected[10] = board::GapTile;
    QCOMPARE(board::afterClicks(board::homeOrder(), out), expected);
    const std::vector<int> stuck = {14, 0};
    QVERIFY(!board::afterClicks(board::homeOrder(), stuck));
}

void TestBoard::shuffleRedrawsUsedTiles()
{
    // every tile is drawn twice in a row; the repeats must be passed over
    std::vector<int> draws;
    for (int t = 15; t >= 0; --t) {
        draws.push_back(t);
        draws.push_back(t);
    }
    std::size_t next = 0;
    const Board b = board::shuffled([&] { return draws.at(next++); });
    for (int p = 0; p < board::CellCount; ++p)
        QCOMPARE(b[p], std::int16_t(15 - p));
    QCOMPARE(next, draws.size() - 1); // the last repeat is never needed
}

void TestBoard::shuffleSkipsDrawsOutsideTheBoard()
{
    std::vector<int> draws = {-1, 16, 3};
    for (int t = 0; t < 16; ++t)
        draws.push_back(t);
    std::size_t next = 0;
    const Board b = board::shuffled([&] { return draws.at(next++); });
    QCOMPARE(b[0], std::int16_t(3));
    Board sorted = b;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, board::homeOrder());
}

void TestBoard::shuffleIsUniformOverTiles()
{
    // a fixed seed keeps this deterministic; the counts of each tile at each position
    // must stay within a chi-square bound that a biased shuffle would exceed
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> tiles(0, 15);
    constexpr int Rounds = 16000;
    std::array<std::array<int, 16>, 16> counts{};
    for (int r = 0; r < Rounds; ++r) {
        const Board b = board::shuffled([&] { return tiles(engine); });
        for (int p = 0; p < 16; ++p)
            ++counts[p][b[p]];
    }
    const double expected = Rounds / 16.0;
    for (int p = 0; p < 16; ++p) {
        double chi = 0;
        for (int t = 0; t < 16; ++t)
            chi += (counts[p][t] - expected) * (counts[p][t] - expected) / expected;
        // 15 degrees of freedom: 37.7 is the 0.1% tail
        QVERIFY2(chi < 37.7, qPrintable(QStringLiteral("position %1: chi2 %2").arg(p).arg(chi)));
    }
}

QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
