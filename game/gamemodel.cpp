// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamemodel.h"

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
    m_seconds = 0;
    m_moves = 0;
    m_board = board::shuffled(draw, m_board.grid());
    m_slides.clear();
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
    const auto direction = board::slideTowardsGap(m_board, p);
    if (!direction)
        return refusedClick();
    outcome = slideInto(p, *m_board.grid().neighbour(p, *direction));
    m_slides.push_back(*outcome.slide);
    m_moves = gamerules::nextMoveCount(m_moves);
    return outcome;
}

ClickOutcome GameModel::slideInto(int p, int q)
{
    std::swap(m_board[p], m_board[q]);
    const int tile = m_board[q];
    ClickOutcome outcome;
    outcome.ignored = false;
    outcome.slide = Slide{tile, p, q};
    outcome.pictureShown = isHome(tile);
    outcome.cue = outcome.pictureShown ? Cue::Ding : Cue::Click;
    return outcome;
}

ClickOutcome GameModel::undo()
{
    if (!m_playing)
        return {};
    if (m_slides.empty())
        return refusedClick();
    const Slide last = m_slides.back();
    m_slides.pop_back();
    m_undoUsed = true;
    m_moves = gamerules::previousMoveCount(m_moves);
    // the tile goes back from where it went to where it came from
    return slideInto(last.to, last.from);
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

CellFacts GameModel::cellAt(int p) const
{
    const grid::SquareGrid &grid = m_board.grid();
    const int tile = m_board[std::size_t(p)];
    return {tile, grid.rowOf(p) + 1, grid.columnOf(p) + 1, tile == grid.gapTile() && m_playing,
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
    m_slides.clear();
    m_moves = 0;
    m_seconds = 0;
    m_playing = false;
}

} // namespace game
