// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QSize>

// The choices a player makes once and keeps from game to game. Each is off, and the
// board 4 x 4, until the player says otherwise: the game as it always was.
namespace settings {

struct Options {
    int side = grid::Standard.side(); // of the board the next game is dealt on
    bool slideWholeLines = false;     // a click in the gap's row or column slides the line
    bool picturesOnEveryTile = false; // not only on the tiles at home
    bool solvableDealsOnly = false;
    bool animateSlides = false; // a slid tile glides to its new cell instead of jumping
    // The main window as the player left it: the size of its client area (under the
    // menu bar) while not maximised, empty for the first size, and whether maximised.
    QSize windowSize = {};
    bool windowMaximized = false;

    friend bool operator==(const Options &, const Options &) = default;
};

} // namespace settings
