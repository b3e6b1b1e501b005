// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "game/gamemodel.h"

#include <QCoreApplication>
#include <QString>

// What a screen reader tells the player of the board: the text of a cell, and what a
// key or a click did.
class BoardSentences {
    Q_DECLARE_TR_FUNCTIONS(BoardSentences)
public:
    // The tile's number, or "gap".
    static QString cellName(const game::CellFacts &cell);
    static QString pictureState(bool shown);
    // "7 moved left, to row 2, column 3.", and that the tile is home when it is.
    static QString moved(const game::Slide &slide, bool home);
    // An arrow key with no tile on that side of the gap: "Nothing below the gap."
    static QString nothingToSlide(board::Direction direction);
    // Undo with no slide to take back.
    static QString nothingToUndo();
    // A click on a tile with no gap beside it.
    static QString cannotMove(int tile);
    // "Move 12."
    static QString moveCount(int moves);
    // The counters as the status bar shows them, told after every sentence above and
    // by where-am-I.
    static QString counters(const QString &moveCaption, const QString &timeCaption);
};
