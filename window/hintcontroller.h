// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamemodel.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class HintDialog;
class HintSearch;
class Label;
class QAction;
class QWidget;
namespace solver {
class AnySizeSolver;
}

// Hint: a solution searched off the window's thread (a shortest one on 3 x 3 and 4 x 4,
// a near-shortest one on larger boards), its first slide asked for as a click on that
// tile, and the moves left shown in the tool bar (MovesLeft), exact or about so many;
// on a deal that sliding cannot solve, or without the solver's tables, a window saying
// so, which on the deal offers Give Up. An answer counts only while nothing happened
// since it was asked for.
class HintController : public QObject {
    Q_OBJECT
public:
    // The readout is made on the tool bar; the Hint window over window, on first use.
    HintController(const game::GameModel &game, QWidget *toolBar, QWidget *window);

    // Where the search reads the solver's tables.
    void setSolverTables(const QString &path);
    // The command the window offers on a deal sliding cannot solve, triggered once
    // the window has closed, as the menu item would.
    void setGiveUp(QAction *giveUp) { m_giveUp = giveUp; }
    // A hint for the game's board, which the player asked for.
    void ask();
    // Any answer still to come counts for nothing, and the count shown no longer holds.
    void cancel();
    // The solver Hint searches with, its tables read once for every search that shares it.
    std::shared_ptr<solver::AnySizeSolver> solver() const;

Q_SIGNALS:
    // The first slide of a shortest solution: a click on the tile at position.
    void slideFound(std::uint8_t position);
    // The moves-left count as the tool bar shows it; empty when there is none.
    void movesLeftChanged(const QString &text);

private:
    struct MovesLeft {
        int moves = 0;
        bool exact = false; // else the count of a near-shortest solution
    };

    void hintFound(const board::Board &searched, int click, MovesLeft left);
    // True when the player took the offered command.
    bool showHintMessage(const QStringList &lines, const QAction *offer = nullptr);
    void showMovesLeft(std::optional<MovesLeft> left);

    const game::GameModel &m_game;
    QWidget *m_window;
    HintSearch *m_search;
    Label *m_movesLeft;
    HintDialog *m_hintDialog = nullptr;
    QAction *m_giveUp = nullptr;
};
