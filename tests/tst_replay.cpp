// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamemodel.h"
#include "game/replay.h"

#include <QTest>

using board::Board;
using game::Cue;
using game::GameModel;
using game::LoggedMove;
using game::Replay;
using game::ReplayPace;
using game::SolveEnd;
using game::SolveLog;

// Plays tables of clicks through the game model, logs every tile that moves, and checks that a
// Replay built from the log gives back the same boards, cues and move counts. play() makes the log
// together with what the model said and showed after each click, and the test methods set the
// replay against those. The log counts tiles while a replay step stands for a whole click, so a
// line slide of three tiles is three log entries but one step. Timing and the refusal of bad logs
// are checked on their own tables.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(SolveLog)

namespace {

// Cell positions start at 0, so -1 can stand in a click table without being taken for a cell.
constexpr int Undo = -1;

// A game played on the model itself, as the player plays it, and logged as the recorder
// logs it: every tile's move with the time of its click.
struct Played {
    // The log holds one entry per tile moved; outcomes and boards hold one per click, so index k
    // means the same click in both but not in log.moves.
    SolveLog log;
    std::vector<game::ClickOutcome> outcomes;
    std::vector<Board> boards;
};

// Cells are numbered row by row, so the difference of the two cells gives the direction: on a side
// of 4, a slide from 14 to 13 is -1, Left, and one from 11 to 15 is +4, Down.
grid::Direction directionOf(const game::Slide &slide, int side)
{
    const int step = slide.to - slide.from;
    if (step == -1)
        return grid::Direction::Left;
    if (step == 1)
        return grid::Direction::Right;
    if (step == -side)
        return grid::Direction::Up;
    if (step == side)
        return grid::Direction::Down;
    qFatal("a slide of more than one cell");
}

// Each click (a position, or Undo) at its time; line slides as told.
Played play(const Board &deal, bool lines, const std::vector<int> &clicks,
            const std::vector<std::int32_t> &times)
{
    GameModel model(deal.grid());
    model.setLineSlides(lines);
    model.startOn(deal);
    Played played;
    played.log.side = deal.grid().side();
    played.log.deal.assign(deal.begin(), deal.end());
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const game::ClickOutcome outcome =
            clicks[i] == Undo ? model.undo() : model.click(clicks[i]);
        // A click without a slide would log nothing, and the steps would then no longer match the
        // clicks one to one.
        if (!outcome.slide)
            qFatal("a click in the table moved nothing");
        // All tiles of one click get the same time. With the gap on 15, a click on 3 with line
        // slides on logs three Down moves at times[i].
        for (const game::TileSlide &moved : outcome.slides)
            played.log.moves.push_back({directionOf(moved.slide, deal.grid().side()), times[i]});
        played.outcomes.push_back(outcome);
        played.boards.push_back(model.board());
    }
    // The solve lasts until its last click, so the tables need at least one click, and a time for
    // each.
    played.log.ms = times.back();
    played.log.moveCount = model.moves();
    played.log.end = board::isSolved(model.board()) ? SolveEnd::Solved : SolveEnd::GivenUp;
    return played;
}

// The 3 x 3 board two single moves from home: the gap on the middle cell.
Board threeByThree()
{
    // The index is the cell and the value its tile, with 8 as the gap. A click on 5 slides tile 4
    // left, then one on 8 slides tile 5 up, and the board is home.
    return {0, 1, 2, 3, 8, 4, 6, 7, 5};
}

} // namespace

// A replay's steps, boards and cues against the game model playing the same clicks, and
// its timing at the solve's own pace and at a steady one.
class TestReplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepsRepeatThePlay_data()
    {
        QTest::addColumn<Board>("deal");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<std::vector<int>>("clicks");
        QTest::newRow("3x3 to home") << threeByThree() << false << std::vector<int>{5, 8};
        QTest::newRow("3x3 round a square")
            << threeByThree() << false << std::vector<int>{1, 0, 3, 4, 5};
        // The gap goes from 15 to 3, 0 and 12, and the undo brings it back to 0. Only then are 1
        // and 13 in line with it: 1 moves a single tile, 13 a column of three.
        QTest::newRow("4x4 lines and an undo")
            << board::homeOrder() << true << std::vector<int>{3, 0, 12, Undo, 1, 13};
        QTest::newRow("5x5 a line back home")
            << board::homeOrder(grid::SquareGrid(5)) << true << std::vector<int>{20, 24};
    }
    void stepsRepeatThePlay()
    {
        QFETCH(Board, deal);
        QFETCH(bool, lines);
        QFETCH(std::vector<int>, clicks);
        std::vector<std::int32_t> times;
        for (std::size_t i = 0; i < clicks.size(); ++i)
            times.push_back(std::int32_t(i * 300));
        const Played played = play(deal, lines, clicks, times);
        const std::optional<Replay> replay = Replay::of(played.log);
        QVERIFY(replay);
        QCOMPARE(replay->deal(), deal);
        // boardAfter counts the steps already played, so 0 is the deal and the board after step k
        // is found at k + 1.
        QCOMPARE(replay->boardAfter(0), deal);
        QCOMPARE(replay->stepCount(), clicks.size());
        std::int32_t moves = 0;
        for (std::size_t k = 0; k < clicks.size(); ++k) {
            const game::ReplayStep &step = replay->step(k);
            const game::ClickOutcome &outcome = played.outcomes[k];
            QCOMPARE(replay->boardAfter(k + 1), played.boards[k]);
            QCOMPARE(step.cue, *outcome.cue);
            // The sizes are compared first, because a failed QCOMPARE leaves the method before the
            // loop could index past the outcome's slides.
            QCOMPARE(step.slides.size(), outcome.slides.size());
            for (std::size_t i = 0; i < step.slides.size(); ++i) {
                QCOMPARE(step.slides[i].slide.tile, outcome.slides[i].slide.tile);
                QCOMPARE(step.slides[i].slide.from, outcome.slides[i].slide.from);
                QCOMPARE(step.slides[i].slide.to, outcome.slides[i].slide.to);
                QCOMPARE(step.slides[i].pictureShown, outcome.slides[i].pictureShown);
            }
            // Moves count tiles, not clicks: a line of three adds 3.
            moves += std::int32_t(outcome.slides.size());
            QCOMPARE(replay->movesAfter(k + 1), moves);
        }
        QCOMPARE(replay->endCue(), board::isSolved(played.boards.back())
                                       ? std::optional<Cue>(Cue::Tada)
                                       : std::optional<Cue>(Cue::Chimes));
    }

    // Own pace: each step at its logged time; steady: its first tile's place in the log
    // at that many tiles a second, rounded to the millisecond.
    void timing_data()
    {
        // A tps of 0 selects the solve's own pace.
        QTest::addColumn<bool>("lines");
        QTest::addColumn<std::vector<int>>("clicks");
        QTest::addColumn<std::vector<std::int32_t>>("times");
        QTest::addColumn<double>("tps");
        QTest::addColumn<std::vector<std::int64_t>>("due");
        const std::vector<int> singles{14, 13, 9, 10};
        const std::vector<std::int32_t> uneven{0, 130, 905, 2000};
        const std::vector<int> lines{3, 0, 12, 15};
        using Due = std::vector<std::int64_t>;
        QTest::newRow("own pace") << false << singles << uneven << 0.0 << Due{0, 130, 905, 2000};
        QTest::newRow("own pace, lines")
            << true << lines << uneven << 0.0 << Due{0, 130, 905, 2000};
        // The logged times play no part here: tiles 0 to 3 fall at 0, 142.86, 285.71 and 428.57 ms
        // before rounding.
        QTest::newRow("7 TPS") << false << singles << uneven << 7.0 << Due{0, 143, 286, 429};
        // Each click moves three tiles, so the steps begin at log places 0, 3, 6 and 9, and at 500
        // ms a tile the second is due at 1500.
        QTest::newRow("2 TPS, lines of three")
            << true << lines << uneven << 2.0 << Due{0, 1500, 3000, 4500};
        QTest::newRow("20 TPS") << false << singles << uneven << 20.0 << Due{0, 50, 100, 150};
    }
    void timing()
    {
        QFETCH(bool, lines);
        QFETCH(std::vector<int>, clicks);
        QFETCH(std::vector<std::int32_t>, times);
        QFETCH(double, tps);
        QFETCH(std::vector<std::int64_t>, due);
        const Played played = play(board::homeOrder(), lines, clicks, times);
        const std::optional<Replay> replay = Replay::of(played.log);
        QVERIFY(replay);
        const ReplayPace pace = tps > 0 ? ReplayPace::steady(tps) : ReplayPace::own();
        std::vector<std::int64_t> shown;
        for (std::size_t k = 0; k < replay->stepCount(); ++k)
            shown.push_back(replay->dueMs(k, pace));
        QCOMPARE(shown, due);
    }

    // A log that cannot be played back gives no replay.
    void refused_data()
    {
        QTest::addColumn<SolveLog>("log");
        SolveLog good;
        good.side = 3;
        const Board deal = threeByThree();
        good.deal.assign(deal.begin(), deal.end());
        good.moves = {{grid::Direction::Left, 0}, {grid::Direction::Up, 10}};
        good.moveCount = 2;
        // The unchanged log must be accepted, or the rows below could be refused for a fault they
        // all share.
        QVERIFY(Replay::of(good));
        // Each row changes a fresh copy of the good log, so no change carries over to the next.
        const auto changed = [&](const char *name, auto change) {
            SolveLog log = good;
            change(log);
            QTest::newRow(name) << log;
        };
        // Tile 1 now stands on two cells and tile 0 on none.
        changed("tile twice", [](SolveLog &log) { log.deal[0] = 1; });
        changed("tile missing", [](SolveLog &log) { log.deal.pop_back(); });
        // A side of 4 needs 16 cells, and the deal still has 9.
        changed("4x4 deal", [](SolveLog &log) { log.side = 4; });
        changed("side 11", [](SolveLog &log) { log.side = 11; });
        // Left and Up bring the gap to the bottom right corner, where no tile lies below it to
        // slide up.
        changed("illegal last move", [](SolveLog &log) {
            log.moves.push_back({grid::Direction::Up, 20});
        });
        // The moves are gone but moveCount still says 2, so the log no longer tells how the solve
        // went.
        changed("thinned", [](SolveLog &log) { log.moves.clear(); });
    }
    void refused()
    {
        QFETCH(SolveLog, log);
        QVERIFY(!Replay::of(log));
    }
};

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
