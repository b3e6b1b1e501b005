// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamemodel.h"

#include <QObject>

#include <optional>

// Which commands the window offers: those of a game being played, or those between games.
enum class CommandState { Idle, Playing };

// The game model as the main window changes it: every change goes through here, and
// the commands' state follows it. A game's commands come on at Start; they go off at
// Give Up, while its dialog shows and the clock still runs behind it, and once a won
// game's result has been seen.
class GameController : public QObject {
    Q_OBJECT
public:
    explicit GameController(QObject *parent = nullptr);

    const game::GameModel &model() const { return m_game; }
    CommandState commands() const { return m_commands; }

    // A board of this side, every tile home, no game; the model's options stay.
    void setGrid(const grid::SquareGrid &grid);
    void setLineSlides(bool on) { m_game.setLineSlides(on); }
    void setSolvableDealsOnly(bool on) { m_game.setSolvableDealsOnly(on); }
    game::ClickOutcome slideToEdge(board::Direction d) { return m_game.slideToEdge(d); }

    // Where Start draws its tiles from; by default a fresh time-of-day seed every game.
    void setTileDraw(board::TileDraw draw) { m_tileDraw = std::move(draw); }
    void start();
    // A game on exactly this deal, of the board's side.
    void startOn(const board::Board &deal);
    game::ClickOutcome click(int p) { return m_game.click(p); }
    game::ClickOutcome slide(board::Direction d) { return m_game.slide(d); }
    game::ClickOutcome undo() { return m_game.undo(); }
    game::TickOutcome tick() { return m_game.tick(); }
    void hintRequested() { m_game.hintRequested(); }
    game::Result giveUp();
    void giveUpClosed() { m_game.giveUpClosed(); }
    std::optional<game::Result> check() { return m_game.check(); }
    void winSeen() { setCommands(CommandState::Idle); }
    void completeNow();
    void resetBoard();
    void loaded() { m_game.loaded(); }

Q_SIGNALS:
    // The commands of a game being played are on (or off).
    void playingChanged(bool playing);
    // The board changed other than by a slide (Start, Give Up, the strip's completion,
    // a new picture or side), so nothing worked out for the board before still holds.
    void boardReplaced();

private:
    void setCommands(CommandState state);

    game::GameModel m_game;
    board::TileDraw m_tileDraw;
    CommandState m_commands = CommandState::Idle;
};
