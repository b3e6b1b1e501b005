// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "game/cues.h"
#include "game/gamerules.h"
#include "game/shuffle.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// A tile that slid: from the clicked cell into the gap's cell, which the gap left
// for the clicked one.
struct Slide {
    int tile;
    int from;
    int to;
};

// One tile of a slide, and whether it now shows its picture (it is home).
struct TileSlide {
    Slide slide;
    bool pictureShown;
};

// What a click on a board position did. A click outside a game does nothing at all.
struct ClickOutcome {
    bool ignored = true;
    // The clicked tile's slide; no slide: the click was refused, or was off the board.
    std::optional<Slide> slide;
    // One cue for the whole slide: Ding when any tile that slid is now home.
    std::optional<Cue> cue;
    bool pictureShown = false; // after a slide: the clicked tile shows its picture
    // Every tile that slid, from the gap's old neighbour out to the clicked tile, each one
    // cell: one tile for a single slide, the whole line for a line slide.
    std::vector<TileSlide> slides;
};

// What a clock tick did: while a game runs it counts a second, otherwise it ends the
// picture preview (all pictures hide and the clock stops).
struct TickOutcome {
    bool counted = false;
    gamerules::ClockColour colour = gamerules::ClockColour::Green;
};

// How a game ended.
enum class Ending { Win, GiveUp };

// The end of a game as the result dialog reports it: how, and after how many seconds
// of play. The window words it.
struct Result {
    Cue cue;
    Ending ending;
    std::int32_t seconds;
};

// A board position and the tile on it: row and column count from 1; the gap is the
// gap tile during a game (outside one it is a tile like the others).
struct CellFacts {
    int tile;
    int row;
    int column;
    bool gap;
    bool home;
};

// The rules of play on the board and the game state, without any window: the main
// window asks it what a command does and shows the answer.
class GameModel {
public:
    // No game, every tile home on a board of this grid.
    explicit GameModel(grid::SquareGrid grid = grid::Standard);

    // Whether a click on any tile of the gap's row or column slides the whole line between
    // it and the gap, each tile counted as a move; off, only a tile beside the gap slides.
    void setLineSlides(bool on) { m_lineSlides = on; }
    bool lineSlides() const { return m_lineSlides; }
    // Whether Start deals only arrangements that sliding can solve (from the next deal on).
    void setSolvableDealsOnly(bool on) { m_solvableDealsOnly = on; }
    bool solvableDealsOnly() const { return m_solvableDealsOnly; }

    const board::Board &board() const { return m_board; }
    bool playing() const { return m_playing; }
    std::int32_t seconds() const { return m_seconds; }
    std::int16_t moves() const { return m_moves; }

    // The position tile stands at. Every position is looked at and the last match
    // counts; exactly one matches on a board that is a permutation.
    int positionOf(int tile) const;
    // During a game a tile shows its picture exactly when it stands on its home cell.
    bool isHome(int tile) const { return positionOf(tile) == tile; }

    // Every tile back on its home cell; nothing else changes.
    void resetBoard();
    // A new game on the board the draws give; counters at zero, the clock about to run.
    void start(const board::TileDraw &draw);
    // A new game on exactly this deal, of the model's grid (a pasted solve's), whatever
    // the deals Start would choose.
    void startOn(const board::Board &deal);
    // A click on the tile at position p (a position beyond the board slides nothing). With
    // line slides on, a tile in the gap's row or column pushes its line into the gap.
    ClickOutcome click(int p);
    // The tile beside the gap moved in direction d by the keyboard: exactly a click on
    // that tile; with no tile on that side of the gap, a refused click.
    ClickOutcome slide(board::Direction d);
    // With line slides on, the whole line from the board's edge slides into the gap in
    // direction d: exactly a click on the edge's tile, refused when the gap is on that edge.
    // With them off, nothing at all (no key of the board).
    ClickOutcome slideToEdge(board::Direction d);
    // Takes back the last slide of this game, a whole line as one step: its tiles slide back
    // under the rules of a click (cue, pictures) and the move counter counts down by as many;
    // the clock runs on. With no slide left to take back the answer is a refused click;
    // outside a game, nothing.
    ClickOutcome undo();
    // Whether the player asked for a hint, or took a slide back, in this game.
    bool hintUsed() const { return m_hintUsed; }
    bool undoUsed() const { return m_undoUsed; }
    // A hint was asked for during a game.
    void hintRequested();

    // The win test: when every tile is home, the game ends as a win (counters reset,
    // not playing) and the result is what the dialog reports; otherwise nothing.
    std::optional<Result> check();
    TickOutcome tick();
    // What the give-up dialog reports; the game keeps running until giveUpClosed(), so the
    // clock goes on counting behind the dialog.
    Result giveUp() const;
    void giveUpClosed() { endGame(); }
    // Puts every tile home at once; the win test that follows reports it as a win.
    void completeNow() { resetBoard(); }
    // A newly loaded picture set: no game, counters at zero.
    void loaded() { endGame(); }

    // What stands at position p, for a screen reader to be told.
    CellFacts cellAt(int p) const { return cellFacts(m_board, p, m_playing); }
    // What stands at position p of any board, during a game or outside one.
    static CellFacts cellFacts(const board::Board &board, int p, bool playing);

private:
    void endGame();
    // The tiles on these positions, in turn, each into the gap beside it, as one slide.
    ClickOutcome slideLine(const std::vector<int> &line);

    board::Board m_board;
    bool m_playing = false;
    std::int32_t m_seconds = 0;
    std::int16_t m_moves = 0;
    // For Undo, the cell the gap stood on before each slide of this game, in order: the
    // gap stands on the clicked cell after it, so a click there would push the line back.
    std::vector<int> m_gapsBefore;
    bool m_lineSlides = false;
    bool m_solvableDealsOnly = false;
    bool m_hintUsed = false;
    bool m_undoUsed = false;
};

} // namespace game
