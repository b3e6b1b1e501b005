// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QImage>
#include <QList>

namespace setformat {

// A picture set is cut for the standard board: its bitmaps are named by two digits, and
// every set on disk has exactly this many.
inline constexpr grid::SquareGrid SetGrid = grid::Standard;
inline constexpr int TilesPerSide = SetGrid.side();
inline constexpr int TileCount = SetGrid.cellCount();

enum class Fit {
    Crop,    // the largest centred square of the picture
    Stretch, // the whole picture, its aspect ratio given up
};

// The square a set is cut from, side x side pixels and opaque: bitmap files keep no
// alpha, so transparent parts are laid on white rather than on whatever colour they hide.
QImage squarePicture(const QImage &picture, Fit fit, int side);

// The tiles of a square picture for a grid, the picture's side a multiple of the grid's:
// tile t is the part in the row and column of position t.
QList<QImage> splitIntoTiles(const QImage &square, const grid::SquareGrid &grid);

} // namespace setformat
