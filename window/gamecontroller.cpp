// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/gamecontroller.h"

// Passes changes on to the game model and announces them by signal. Where a method switches the
// command state, it does so before touching the model; boardReplaced follows the change, so its
// slots read the new board.
GameController::GameController(QObject *parent)
    : QObject(parent)
{}

void GameController::start()
{
    setCommands(CommandState::Playing);
    board::TimeSeededDraw timeSeeded(m_game.board().grid());
    // The default draw refers to a local, so it must not be used after this function returns.
    m_game.start(m_tileDraw ? m_tileDraw : board::TileDraw(std::ref(timeSeeded)));
    Q_EMIT boardReplaced();
}

void GameController::startOn(const board::Board &deal)
{
    setCommands(CommandState::Playing);
    m_game.startOn(deal);
}

void GameController::setGrid(const grid::SquareGrid &grid)
{
    game::GameModel fresh(grid);
    fresh.setLineSlides(m_game.lineSlides());
    fresh.setSolvableDealsOnly(m_game.solvableDealsOnly());
    // Assigned in place, so references handed out by model() stay valid.
    m_game = std::move(fresh);
    Q_EMIT boardReplaced();
}

game::Result GameController::giveUp()
{
    setCommands(CommandState::Idle);
    const game::Result result = m_game.giveUp();
    Q_EMIT boardReplaced();
    return result;
}

void GameController::completeNow()
{
    m_game.completeNow();
    Q_EMIT boardReplaced();
}

void GameController::resetBoard()
{
    m_game.resetBoard();
    Q_EMIT boardReplaced();
}

void GameController::setCommands(CommandState state)
{
    if (state == m_commands)
        return;
    // Stored before the signal, so a slot calling commands() gets the new state.
    m_commands = state;
    Q_EMIT playingChanged(state == CommandState::Playing);
}
