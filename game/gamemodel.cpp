// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamemodel.h"

#include "game/lineslide.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace game {

namespace {

// A click, key or undo during a game that moves no tile: the chord tells it was refused.
ClickOutcome refusedClick()
{
    ClickOutcome outcome;
    outcome.ignored = false;
    outcome.cue = Cue::Chord;
    return outcome;
}

} // namespace

GameModel::GameModel(grid::SquareGrid grid)
    : m_board(grid)
{}

int GameModel::positionOf(int tile) const
{
    int position = 0;
    for (int i = 0; i < m_board.grid().cellCount(); ++i) {
        if (m_board[i] == tile)
            position = i;
    }
    return position;
}

void GameModel::resetBoard()
{
    m_board = board::homeOrder(m_board.grid());
}

void GameModel::start(const board::TileDraw &draw)
{
    if (m_solvableDealsOnly)
        startOn(board::solvableShuffled(draw, m_board.grid()));
    else
        startOn(board::shuffled(draw, m_board.grid()));
}

void GameModel::startOn(const board::Board &deal)
{
    assert(deal.grid() == m_board.grid());
    m_seconds = 0;
    m_moves = 0;
    m_board = deal;
    m_gapsBefore.clear();
    m_hintUsed = false;
    m_undoUsed = false;
    m_playing = true;
}

ClickOutcome GameModel::click(int p)
{
    ClickOutcome outcome;
    if (!m_playing)
        return outcome;
    outcome.ignored = false;
    if (!m_board.grid().contains(p))
        return outcome;
    std::vector<int> line;
    if (m_lineSlides)
        line = board::lineTowardsGap(m_board, p);
    else if (board::slideTowardsGap(m_board, p))
        line = {p};
    if (line.empty())
        return refusedClick();
    m_gapsBefore.push_back(positionOf(m_board.grid().gapTile()));
    // speed-solvers count every tile of a line as a move
    for (std::size_t i = 0; i < line.size(); ++i)
        m_moves = gamerules::nextMoveCount(m_moves);
    return slideLine(line);
}

ClickOutcome GameModel::slideLine(const std::vector<int> &line)
{
    ClickOutcome outcome;
    outcome.ignored = false;
    int gap = positionOf(m_board.grid().gapTile());
    for (const int p : line) {
        std::swap(m_board[std::size_t(p)], m_board[std::size_t(gap)]);
        const int tile = m_board[std::size_t(gap)];
        outcome.slides.push_back({Slide{tile, p, gap}, isHome(tile)});
        gap = p;
    }
    const TileSlide &clicked = outcome.slides.back();
    outcome.slide = clicked.slide;
    outcome.pictureShown = clicked.pictureShown;
    // the ding tells that a picture came up, whichever tile of the line it is on
    const bool anyHome = std::ranges::any_of(outcome.slides, &TileSlide::pictureShown);
    outcome.cue = anyHome ? Cue::Ding : Cue::Click;
    return outcome;
}

ClickOutcome GameModel::undo()
{
    if (!m_playing)
        return {};
    if (m_gapsBefore.empty())
        return refusedClick();
    const int gapBefore = m_gapsBefore.back();
    m_gapsBefore.pop_back();
    m_undoUsed = true;
    const std::vector<int> line = board::lineTowardsGap(m_board, gapBefore);
    for (std::size_t i = 0; i < line.size(); ++i)
        m_moves = gamerules::previousMoveCount(m_moves);
    return slideLine(line);
}

void GameModel::hintRequested()
{
    if (m_playing)
        m_hintUsed = true;
}

ClickOutcome GameModel::slide(board::Direction d)
{
    if (!m_playing)
        return {};
    if (const auto p = board::tileSlidingIntoGap(m_board, d))
        return click(*p);
    return refusedClick();
}

ClickOutcome GameModel::slideToEdge(board::Direction d)
{
    if (!m_playing || !m_lineSlides)
        return {};
    if (const auto p = board::lineEndSlidingIntoGap(m_board, d))
        return click(*p);
    return refusedClick();
}

CellFacts GameModel::cellFacts(const board::Board &board, int p, bool playing)
{
    const grid::SquareGrid &grid = board.grid();
    const int tile = board[std::size_t(p)];
    return {tile, grid.rowOf(p) + 1, grid.columnOf(p) + 1, tile == grid.gapTile() && playing,
            tile == p};
}

std::optional<Result> GameModel::check()
{
    if (!board::isSolved(m_board))
        return std::nullopt;
    // the time line holds the time the game took, before the counters reset
    const Result result{Cue::Tada, Ending::Win, m_seconds};
    endGame();
    return result;
}

TickOutcome GameModel::tick()
{
    if (!m_playing)
        return {};
    ++m_seconds;
    return {true, gamerules::clockColour(m_seconds)};
}

Result GameModel::giveUp() const
{
    return {Cue::Chimes, Ending::GiveUp, m_seconds};
}

void GameModel::endGame()
{
    m_gapsBefore.clear();
    m_moves = 0;
    m_seconds = 0;
    m_playing = false;
}

} // namespace game
