// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/boardfixture.h"
#include "game/gamemodel.h"
#include "game/solvability.h"

#include <QTest>

#include <cmath>
#include <random>
#include <vector>

using board::Board;

namespace {

// Draws from a seeded generator, the same on every platform (the generator's output is
// fixed by the standard; the remainder's bias is below one in four hundred million).
board::TileDraw seededDraw(std::mt19937 &engine, const grid::SquareGrid &grid)
{
    return [&engine, n = std::uint32_t(grid.cellCount())] { return int(engine() % n); };
}

// The rank of an arrangement among all arrangements of its cells (its Lehmer code).
std::size_t rankOf(const Board &b)
{
    std::size_t rank = 0;
    for (std::size_t p = 0; p < b.size(); ++p) {
        std::size_t smallerAfter = 0;
        for (std::size_t q = p + 1; q < b.size(); ++q)
            smallerAfter += b[q] < b[p] ? 1 : 0;
        rank = rank * (b.size() - p) + smallerAfter;
    }
    return rank;
}

Board exchanged(Board b, int p, int q)
{
    std::swap(b[std::size_t(p)], b[std::size_t(q)]);
    return b;
}

} // namespace

// Deals of solvable arrangements only: always solvable, each equally likely, and made
// from the very draws of today's shuffle.
class TestSolvableDeals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyDealSolvable_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
        QTest::newRow("5") << 5;
    }

    void everyDealSolvable()
    {
        QFETCH(int, side);
        const grid::SquareGrid grid(side);
        game::GameModel model(grid);
        model.setSolvableDealsOnly(true);
        std::mt19937 engine(20270104u);
        int unsolvableDraws = 0;
        for (int deal = 0; deal < 2000; ++deal) {
            std::mt19937 copy = engine;
            unsolvableDraws +=
                game::isSolvable(board::shuffled(seededDraw(copy, grid), grid)) ? 0 : 1;
            model.start(seededDraw(engine, grid));
            QVERIFY2(game::isSolvable(model.board()), qPrintable(QString::number(deal)));
            QVERIFY(std::ranges::is_permutation(model.board(), board::homeOrder(grid)));
        }
        // the draws did hold unsolvable arrangements for the option to mend
        QVERIFY(unsolvableDraws > 800 && unsolvableDraws < 1200);
    }

    // The same draws make today's arrangement when it is solvable, and otherwise one with
    // two tiles other than the gap exchanged; with the option off, today's deal as it is.
    void madeFromTodaysDraws()
    {
        const Board solvable = exchanged(exchanged(board::homeOrder(), 0, 1), 2, 3);
        const Board unsolvable = exchanged(board::homeOrder(), 5, 9);
        QVERIFY(game::isSolvable(solvable) && !game::isSolvable(unsolvable));
        game::GameModel model;
        QVERIFY(!model.solvableDealsOnly());
        model.start(boardfixture::drawsFor(unsolvable));
        QCOMPARE(model.board(), unsolvable);

        model.setSolvableDealsOnly(true);
        model.start(boardfixture::drawsFor(solvable));
        QCOMPARE(model.board(), solvable);
        model.start(boardfixture::drawsFor(unsolvable));
        const Board dealt = model.board();
        QVERIFY(game::isSolvable(dealt));
        std::vector<int> differing;
        for (int p = 0; p < grid::Standard.cellCount(); ++p) {
            if (dealt[std::size_t(p)] != unsolvable[std::size_t(p)])
                differing.push_back(p);
        }
        QCOMPARE(differing.size(), std::size_t(2));
        QCOMPARE(model.positionOf(grid::Standard.gapTile()), 15);
    }

    // On 3 x 3, ten deals for each of the 181,440 solvable arrangements on average: Pearson's
    // statistic against the uniform counts stays within six standard deviations of its
    // mean (its degrees of freedom). Fixed draws, so the figure is the same on every run.
    void uniformOnThreeByThree()
    {
        const grid::SquareGrid three(3);
        constexpr std::size_t Arrangements = 362880; // 9!
        constexpr std::size_t Solvable = Arrangements / 2;
        constexpr std::size_t PerArrangement = 10;
        std::vector<std::uint32_t> counts(Arrangements, 0);
        std::mt19937 engine(15u);
        const board::TileDraw draw = seededDraw(engine, three);
        for (std::size_t deal = 0; deal < Solvable * PerArrangement; ++deal)
            ++counts[rankOf(board::solvableShuffled(draw, three))];

        double chiSquare = 0;
        std::size_t unsolvableDealt = 0;
        std::vector<std::int16_t> cells(9);
        for (std::size_t rank = 0; rank < Arrangements; ++rank) {
            // the arrangement of this rank, to tell whether it is solvable
            std::vector<std::int16_t> left = {0, 1, 2, 3, 4, 5, 6, 7, 8};
            std::size_t rest = rank;
            for (std::size_t p = 0; p < 9; ++p) {
                std::size_t factorial = 1;
                for (std::size_t k = 2; k < 9 - p; ++k)
                    factorial *= k;
                const auto at = left.begin() + std::ptrdiff_t(rest / factorial);
                cells[p] = *at;
                left.erase(at);
                rest %= factorial;
            }
            if (!game::isSolvableArrangement(cells, 3)) {
                unsolvableDealt += counts[rank];
                continue;
            }
            const double off = double(counts[rank]) - double(PerArrangement);
            chiSquare += off * off / double(PerArrangement);
        }
        QCOMPARE(unsolvableDealt, std::size_t(0));
        const double freedom = double(Solvable - 1);
        const double bound = 6 * std::sqrt(2 * freedom);
        QVERIFY2(std::abs(chiSquare - freedom) < bound,
                 qPrintable(QStringLiteral("chi-square %1 for %2 degrees of freedom")
                                .arg(chiSquare)
                                .arg(freedom)));
    }
};

QTEST_GUILESS_MAIN(TestSolvableDeals)
#include "tst_solvabledeals.moc"
