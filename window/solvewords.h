// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solvenotation.h"

#include <QCoreApplication>
#include <QString>

// What the main window says of a solve copied, pasted or replayed.
class SolveWords {
    Q_DECLARE_TR_FUNCTIONS(SolveWords)
public:
    // Why a pasted line holds no solve.
    static QString notationFault(const game::ParsedSolve &parsed);
    // The question a good pasted line asks.
    static QString pasteQuestion(const game::SolveLog &log);
    static QString replayButton();
    static QString playDealButton();
    // A kept solve that has lost its moves to the records' bound.
    static QString movesNotKept();
    // A kept solve whose moves do not play from its deal.
    static QString movesDoNotFit();
    // A solve on a board of another side, while a game runs on this one.
    static QString otherSideDuringGame(int side);
};
