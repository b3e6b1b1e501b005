// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamemodel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

// The words the main window puts on what the game model answers: the status bar's
// counters, the result dialog's two lines and the Hint's answers, in the language of
// the translators installed.
class GameWords {
    Q_DECLARE_TR_FUNCTIONS(GameWords)
public:
    static QString moveCaption(std::int16_t moves);
    static QString timeCaption(std::int32_t seconds);
    static QString headline(const game::Result &result);
    static QString timeLine(std::int32_t seconds);
    // The Hint window's lines when the solver's tables cannot be read.
    static QStringList hintUnavailableLines();
    // The Hint window's lines on a deal sliding cannot solve; first and second are the
    // tiles to swap as the board numbers them, from 0.
    static QStringList unsolvableLines(int first, int second);
    // The tool bar's count of the moves a hint found.
    static QString movesLeftCaption(int moves);
};
