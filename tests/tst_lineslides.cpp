// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/boardfixture.h"
#include "game/gamemodel.h"

#include <QTest>

#include <vector>

using board::Board;
using board::Direction;
using boardfixture::homeWithGapAt;
using game::Cue;
using game::GameModel;

using Clicks = std::vector<int>;
using Pictures = std::vector<bool>;

// Builds known arrangements of a sliding-tile board, plays clicks, arrow slides and undos on a
// game model, and checks its answers against boards worked out by replaying the same slides one
// click at a time. The helpers supply both sides of each comparison: one starts a model on an
// arrangement, one gives the expected board, and one checks an outcome tile by tile. Two tests
// take rows from data tables, one repeats a whole game on each board side, and two follow fixed
// scripts. The metatype declarations let the tables carry boards, click lists, directions and
// optional cues as column types.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Clicks)
Q_DECLARE_METATYPE(Pictures)
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(std::optional<Cue>)

namespace {

// A game with line slides on, started on exactly this arrangement.
GameModel startedOn(const Board &arrangement)
{
    // The model gets its grid from the arrangement itself, so one helper serves every board side.
    // The option is switched on before the start, so the first click already slides lines.
    GameModel model(arrangement.grid());
    model.setLineSlides(true);
    model.start(boardfixture::drawsFor(arrangement));
    return model;
}

// The expected board is reached by single clicks, independently of the model's line logic, so the
// list must be playable in order, each click beside the gap as it then stands. Refused cases pass
// an empty list and rely on getting the same board back.
Board after(const Board &before, const Clicks &clicks)
{
    return board::afterClicks(before, clicks).value();
}

// Gives the cell index, counted row by row from 0, that holds the grid's gap tile. On a 4-sided
// board the gap tile is 15, so the home order gives 15.
int gapOf(const Board &b)
{
    return static_cast<int>(std::ranges::find(b, b.grid().gapTile()) - b.begin());
}

// A line slide is the single slides of its tiles, from the gap's neighbour out, in one
// answer: each tile one cell, into the cell the one before it left.
void verifyLine(const game::ClickOutcome &outcome, const Board &before, const Clicks &clicks,
                const Pictures &pictures)
{
    // A failed check returns from this helper only; the calling test carries on with its own
    // checks, though Qt still records the failure. A refused click must also pass here: refused is
    // not the same as ignored.
    QVERIFY(!outcome.ignored);
    // Comparing the sizes first keeps the indexing of the slides below within bounds.
    QCOMPARE(outcome.slides.size(), clicks.size());
    // With the gap at 12 and clicks 13, 14, 15, the expected slides are 13 to 12, 14 to 13 and 15
    // to 14: each vacated cell becomes the next target.
    int gap = gapOf(before);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const game::TileSlide &moved = outcome.slides[i];
        // Each tile moves only once in a line, so the board before the click still tells which
        // tile starts from each cell. The conversion to int is there because QCOMPARE wants both
        // sides of one type.
        QCOMPARE(moved.slide.tile, int(before[std::size_t(clicks[i])]));
        QCOMPARE(moved.slide.from, clicks[i]);
        QCOMPARE(moved.slide.to, gap);
        // Indexing a vector of bool yields a proxy object, so it is turned into a real bool for
        // QCOMPARE.
        QCOMPARE(moved.pictureShown, bool(pictures[i]));
        gap = clicks[i];
    }
    // The single slide is present exactly when something moved, which also makes the calls to
    // back() below valid.
    QCOMPARE(outcome.slide.has_value(), !clicks.empty());
    if (outcome.slide) {
        // the clicked tile's slide is the last of the line
        QCOMPARE(outcome.slide->tile, outcome.slides.back().slide.tile);
        QCOMPARE(outcome.slide->from, outcome.slides.back().slide.from);
        QCOMPARE(outcome.pictureShown, bool(pictures.back()));
    }
}

Pictures none(std::size_t n)
{
    // The parentheses select the constructor taking a count and a value; braces would be read as a
    // list of two elements.
    return Pictures(n, false);
}

} // namespace

// Slides of whole lines on the model: (board, clicked cell) -> the tiles that slid, the
// board, the counters, the one cue and the win.
class TestLineSlides : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void click_data()
    {
        QTest::addColumn<Board>("before");
        QTest::addColumn<int>("clicked");
        // the single clicks the line slide is, in order; none: refused
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<Pictures>("pictures");
        QTest::addColumn<std::optional<Cue>>("cue");
        QTest::addColumn<bool>("won");

        // A row must stream exactly the type its column was declared with, so the cues are wrapped
        // in optionals here instead of being passed as bare enum values.
        const std::optional<Cue> click = Cue::Click;
        const std::optional<Cue> ding = Cue::Ding;
        const std::optional<Cue> chord = Cue::Chord;
        const grid::SquareGrid three(3);
        const grid::SquareGrid seven(7);

        QTest::newRow("4: a row from its right end, leftwards")
            << homeWithGapAt(12) << 15 << Clicks{13, 14, 15} << none(3) << click << false;
        QTest::newRow("4: a row from its left end, rightwards")
            << homeWithGapAt(3) << 0 << Clicks{2, 1, 0} << none(3) << click << false;
        QTest::newRow("4: a column from its bottom, upwards")
            << homeWithGapAt(3) << 15 << Clicks{7, 11, 15} << none(3) << click << false;
        QTest::newRow("4: a column from its top, downwards")
            << homeWithGapAt(12) << 0 << Clicks{8, 4, 0} << none(3) << click << false;
        QTest::newRow("4: part of a row, the gap on the left edge")
            << homeWithGapAt(4) << 6 << Clicks{5, 6} << none(2) << click << false;
        QTest::newRow("4: a column from its top to a gap on the bottom edge")
            << homeWithGapAt(13) << 1 << Clicks{9, 5, 1} << none(3) << click << false;
        QTest::newRow("4: beside the gap, a single slide (as a hint's)")
            << homeWithGapAt(5) << 9 << Clicks{9} << none(1) << click << false;
        QTest::newRow("4: beside the gap, onto its home, the last")
            << homeWithGapAt(14) << 15 << Clicks{15} << Pictures{true} << ding << true;
        QTest::newRow("4: neither its row nor its column: refused")
            << homeWithGapAt(5) << 10 << Clicks{} << Pictures{} << chord << false;
        QTest::newRow("4: the gap itself: refused")
            << homeWithGapAt(5) << 5 << Clicks{} << Pictures{} << chord << false;
        // Cells 3 and 4 are neighbours by number, but 3 ends the first row and 4 begins the
        // second. A rule that only looked for a difference of one would wrongly slide here.
        QTest::newRow("4: the next row's first cell is not in the row")
            << homeWithGapAt(3) << 4 << Clicks{} << Pictures{} << chord << false;
        QTest::newRow("4: the previous row's last cell is not in the row")
            << homeWithGapAt(4) << 3 << Clicks{} << Pictures{} << chord << false;
        // Walking the gap from 15 to 12 leaves tiles 12, 13 and 14 in cells 13, 14 and 15. The
        // click on 15 moves each one cell left onto its home, hence three pictures and a win.
        QTest::newRow("4: a row comes home and wins")
            << after(board::homeOrder(), {14, 13, 12}) << 15 << Clicks{13, 14, 15}
            << Pictures{true, true, true} << ding << true;
        // 13 comes home beside the gap, the clicked 11 does not: the ding is for 13
        QTest::newRow("4: a tile of the line comes home, not the clicked one")
            << Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 12, 15, 13, 11} << 15 << Clicks{14, 15}
            << Pictures{true, false} << ding << false;
        // The gap, tile 15, is in cell 13. Tile 11 goes from 14 to 13, which is not its home, then
        // tile 14 goes from 15 to 14, which is. One tile coming home anywhere in the line is
        // enough for the ding.
        QTest::newRow("4: the clicked tile comes home, not the one beside the gap")
            << Board{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 15, 11, 14} << 15 << Clicks{14, 15}
            << Pictures{false, true} << ding << false;

        QTest::newRow("3: a column from its bottom, upwards")
            << homeWithGapAt(0, three) << 6 << Clicks{3, 6} << none(2) << click << false;
        QTest::newRow("3: a row from its left end, rightwards")
            << homeWithGapAt(2, three) << 0 << Clicks{1, 0} << none(2) << click << false;
        // The walk leaves tile 2 in cell 5 and tile 5 in cell 8, with the gap in 2. Sliding the
        // column up puts both home.
        QTest::newRow("3: a column comes home and wins")
            << after(board::homeOrder(three), {5, 2}) << 8 << Clicks{5, 8} << Pictures{true, true}
            << ding << true;
        QTest::newRow("3: neither its row nor its column: refused")
            << homeWithGapAt(4, three) << 0 << Clicks{} << Pictures{} << chord << false;

        QTest::newRow("7: the bottom row, its whole width")
            << homeWithGapAt(42, seven) << 48 << Clicks{43, 44, 45, 46, 47, 48} << none(6) << click
            << false;
        // Going down a column adds the side to the index: 6 + 7 = 13, then 20, up to 48, the last
        // cell.
        QTest::newRow("7: the right column, its whole height")
            << homeWithGapAt(6, seven) << 48 << Clicks{13, 20, 27, 34, 41, 48} << none(6) << click
            << false;
        QTest::newRow("7: from the middle to the top edge")
            << homeWithGapAt(24, seven) << 3 << Clicks{17, 10, 3} << none(3) << click << false;
        QTest::newRow("7: from the middle to the left edge")
            << homeWithGapAt(24, seven) << 21 << Clicks{23, 22, 21} << none(3) << click << false;
        QTest::newRow("7: a diagonal cell: refused")
            << homeWithGapAt(24, seven) << 0 << Clicks{} << Pictures{} << chord << false;
        QTest::newRow("7: the next row's first cell is not in the row")
            << homeWithGapAt(13, seven) << 14 << Clicks{} << Pictures{} << chord << false;
        // The last cell is 48, so 49 is off the board. Unlike a refusal, this expects no cue at
        // all, not even the chord, and still no ignored flag.
        QTest::newRow("7: beyond the board") << homeWithGapAt(24, seven) << 49 << Clicks{}
                                             << Pictures{} << std::optional<Cue>() << false;
    }

    void click()
    {
        QFETCH(Board, before);
        QFETCH(int, clicked);
        QFETCH(Clicks, clicks);
        QFETCH(Pictures, pictures);
        QFETCH(std::optional<Cue>, cue);
        QFETCH(bool, won);

        GameModel model = startedOn(before);
        const game::ClickOutcome outcome = model.click(clicked);
        verifyLine(outcome, before, clicks, pictures);
        QCOMPARE(outcome.cue, cue);
        // For a refused click the list is empty, so this also proves that the board was left
        // untouched.
        QCOMPARE(model.board(), after(before, clicks));
        // every tile of a line counts as a move
        QCOMPARE(model.moves(), std::int16_t(clicks.size()));
        // The win is asked for through check(), which yields a result only when the board is
        // solved; playing() is read after it.
        QCOMPARE(model.check().has_value(), won);
        QCOMPARE(model.playing(), !won);
    }

    // Shift with an arrow: the line from the board's edge slides into the gap that way.
    void slideToEdge_data()
    {
        // The direction is the way the tiles travel, so they come from the opposite side of the
        // gap. With the gap in 5, Up brings 9 into 5 and then 13 into 9. The clicks run from the
        // gap's neighbour to the edge.
        QTest::addColumn<Board>("before");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<Clicks>("clicks");

        const grid::SquareGrid three(3);
        const grid::SquareGrid seven(7);
        QTest::newRow("4: up, the tiles below")
            << homeWithGapAt(5) << Direction::Up << Clicks{9, 13};
        QTest::newRow("4: down, the tile above")
            << homeWithGapAt(5) << Direction::Down << Clicks{1};
        QTest::newRow("4: left, the tiles to the right")
            << homeWithGapAt(5) << Direction::Left << Clicks{6, 7};
        QTest::newRow("4: right, the tile to the left")
            << homeWithGapAt(5) << Direction::Right << Clicks{4};
        QTest::newRow("4: right, a whole row")
            << homeWithGapAt(15) << Direction::Right << Clicks{14, 13, 12};
        QTest::newRow("4: down, a whole column")
            << homeWithGapAt(15) << Direction::Down << Clicks{11, 7, 3};
        QTest::newRow("4: up, the gap on the bottom edge: refused")
            << homeWithGapAt(15) << Direction::Up << Clicks{};
        QTest::newRow("4: left, the gap on the right edge: refused")
            << homeWithGapAt(15) << Direction::Left << Clicks{};
        QTest::newRow("4: right, the gap on the left edge: refused")
            << homeWithGapAt(8) << Direction::Right << Clicks{};
        QTest::newRow("4: down, the gap on the top edge: refused")
            << homeWithGapAt(2) << Direction::Down << Clicks{};
        QTest::newRow("3: up, one tile") << homeWithGapAt(4, three) << Direction::Up << Clicks{7};
        QTest::newRow("7: up, a whole column")
            << homeWithGapAt(0, seven) << Direction::Up << Clicks{7, 14, 21, 28, 35, 42};
        QTest::newRow("7: left, a whole row")
            << homeWithGapAt(0, seven) << Direction::Left << Clicks{1, 2, 3, 4, 5, 6};
    }

    void slideToEdge()
    {
        QFETCH(Board, before);
        QFETCH(Direction, direction);
        QFETCH(Clicks, clicks);

        GameModel model = startedOn(before);
        const game::ClickOutcome outcome = model.slideToEdge(direction);
        // The rows are chosen so that no tile lands on its home, which is why no pictures are
        // expected and the cue below is either the click or, for a refusal, the chord.
        verifyLine(outcome, before, clicks, none(clicks.size()));
        QCOMPARE(outcome.cue, std::optional(clicks.empty() ? Cue::Chord : Cue::Click));
        QCOMPARE(model.board(), after(before, clicks));
        QCOMPARE(model.moves(), std::int16_t(clicks.size()));
    }

    // Undo takes a line back as one step, whatever the option says by then.
    void undoTakesBackALineAsOneStep()
    {
        const Board deal = after(board::homeOrder(), {14, 13, 12});
        GameModel model = startedOn(deal);
        std::vector<Board> seen{deal};
        std::vector<int> moves{0};
        // the row home, the right column down, its top tile back up, a row rightwards
        for (const int p : {15, 3, 7, 4}) {
            // The first click already completes the picture, yet the later ones must still slide;
            // check() is not called in this test.
            QVERIFY(model.click(p).slide);
            seen.push_back(model.board());
            moves.push_back(model.moves());
        }
        // The lines are 3, 3, 1 and 3 tiles long, so the running totals are 3, 6, 7 and 10.
        QCOMPARE(moves, (std::vector<int>{0, 3, 6, 7, 10}));
        model.setLineSlides(false);

        // the cue of each step back: its line comes home, or does not
        const std::optional<Cue> cues[] = {Cue::Ding, Cue::Click, Cue::Ding, Cue::Click};
        const std::size_t lengths[] = {3, 1, 3, 3};
        // Entry i holds the board and count from before click i, so the loop starts at 3; entry 4
        // is the position now on the board. The move count goes back down together with the board.
        for (int i = 3; i >= 0; --i) {
            const Board before = model.board();
            const game::ClickOutcome outcome = model.undo();
            const std::size_t step = std::size_t(3 - i);
            QCOMPARE(outcome.slides.size(), lengths[step]);
            QCOMPARE(outcome.cue, cues[step]);
            QCOMPARE(model.board(), seen[std::size_t(i)]);
            QCOMPARE(model.moves(), std::int16_t(moves[std::size_t(i)]));
            for (const game::TileSlide &moved : outcome.slides) {
                // Each tile is looked up where it stood before the undo and where it stands after
                // it, so the check does not depend on the order of the slides in the outcome.
                QCOMPARE(before[std::size_t(moved.slide.from)], std::int16_t(moved.slide.tile));
                QCOMPARE(model.board()[std::size_t(moved.slide.to)],
                         std::int16_t(moved.slide.tile));
                QCOMPARE(moved.pictureShown, model.isHome(moved.slide.tile));
            }
        }
        QVERIFY(model.undoUsed());
        // All four steps are used up, so a further undo is refused with the chord and changes
        // nothing.
        QCOMPARE(model.undo().cue, std::optional(Cue::Chord));
        QCOMPARE(model.board(), deal);
    }

    // Off, the game is today's: a tile away from the gap is refused, one beside it slides
    // alone, and Shift with an arrow is no key of the board.
    void offKeepsSingleSlides()
    {
        const Board deal = homeWithGapAt(15);
        GameModel model(grid::Standard);
        QVERIFY(!model.lineSlides());
        model.start(boardfixture::drawsFor(deal));
        // Cell 13 shares the gap's row but lies two cells away, so it would slide as a line if the
        // option were on.
        const game::ClickOutcome refused = model.click(13);
        QCOMPARE(refused.cue, std::optional(Cue::Chord));
        QVERIFY(refused.slides.empty());
        const game::ClickOutcome edge = model.slideToEdge(Direction::Right);
        // Ignored means silent: no cue is given, unlike the refused click above, which sounds the
        // chord.
        QVERIFY(edge.ignored);
        QVERIFY(!edge.cue);
        QCOMPARE(model.board(), deal);
        QCOMPARE(model.moves(), std::int16_t(0));
        const game::ClickOutcome single = model.click(14);
        QCOMPARE(single.slides.size(), std::size_t(1));
        QCOMPARE(model.moves(), std::int16_t(1));
    }

    // Every rule of a game on every side: keys, lines, Undo, cells, clock, win, give-up.
    void everySide_data()
    {
        QTest::addColumn<int>("side");
        for (int side = grid::SquareGrid::MinSide; side <= grid::SquareGrid::MaxSide; ++side)
            QTest::addRow("%d", side) << side;
    }

    void everySide()
    {
        QFETCH(int, side);
        const grid::SquareGrid grid(side);
        const int n = grid.cellCount();
        // the gap walked left along the bottom row, then up the left column
        Clicks walk;
        // For side 4 the walk is 14, 13, 12 and then 8, 4, 0. That shifts tiles 12 to 14 one cell
        // right and tiles 0, 4 and 8 one cell down, so two line slides solve the board on any
        // side.
        for (int p = n - 2; p >= n - side; --p)
            walk.push_back(p);
        for (int p = n - 2 * side; p >= 0; p -= side)
            walk.push_back(p);
        const Board deal = after(board::homeOrder(grid), walk);
        GameModel model = startedOn(deal);
        QVERIFY(model.cellAt(0).gap);
        const game::CellFacts corner = model.cellAt(n - 1);
        // Rows and columns of a cell's facts count from 1, so the last cell reports the side
        // itself. It holds tile n - 2 here, hence not home.
        QCOMPARE(corner.row, side);
        QCOMPARE(corner.column, side);
        QVERIFY(!corner.home);

        // A plain slide moves one tile even with line slides on. It is undone so that the lines
        // below start from the deal, and the move count checked after the column shows that it
        // left nothing behind.
        QCOMPARE(model.slide(Direction::Up).slides.size(), std::size_t(1));
        QVERIFY(model.undo().slide);
        QCOMPARE(model.board(), deal);
        const game::ClickOutcome column = model.slideToEdge(Direction::Up);
        QCOMPARE(column.slides.size(), std::size_t(side - 1));
        // The left column comes home as a whole, but the bottom row is still shifted, so there is
        // a ding without a win.
        QCOMPARE(column.cue, std::optional(Cue::Ding));
        QCOMPARE(model.moves(), std::int16_t(side - 1));
        QVERIFY(model.cellAt(n - side).gap);
        QVERIFY(!model.check());
        // One counted second, which the result of the win must report below.
        QVERIFY(model.tick().counted);

        const game::ClickOutcome row = model.click(n - 1);
        QCOMPARE(row.slides.size(), std::size_t(side - 1));
        QVERIFY(row.pictureShown);
        QCOMPARE(model.moves(), std::int16_t(2 * (side - 1)));
        const auto result = model.check();
        QVERIFY(result);
        QCOMPARE(result->seconds, 1);
        QCOMPARE(model.board(), board::homeOrder(grid));

        // The same deal is started again. One tick must give one second at give-up, which shows
        // that the clock began anew instead of continuing from the won game.
        model.start(boardfixture::drawsFor(deal));
        model.tick();
        QCOMPARE(model.giveUp().seconds, 1);
        model.giveUpClosed();
        QVERIFY(!model.playing());
        // This click would slide the bottom row in a running game only if the gap shared its line;
        // here the game is over, so the outcome must be marked ignored and not refused.
        QVERIFY(model.click(n - 1).ignored);
    }
};

// Supplies a main() without a GUI application, as the model is driven directly. The moc output is
// included afterwards because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestLineSlides)
#include "tst_lineslides.moc"
