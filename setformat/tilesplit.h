// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>

namespace setformat {

inline constexpr int TilesPerSide = 4;
inline constexpr int TileCount = TilesPerSide * TilesPerSide;

enum class Fit {
    Crop,    // the largest centred square of the picture
    Stretch, // the whole picture, its aspect ratio given up
};

// The square a set is cut from, side x side pixels and opaque: bitmap files keep no
// alpha, so transparent parts are laid on white rather than on whatever colour they hide.
QImage squarePicture(const QImage &picture, Fit fit, int side);

// The sixteen tiles of a square picture whose side is a multiple of four: tile t is the
// part in row t / 4, column t % 4.
QList<QImage> splitIntoTiles(const QImage &square);

} // namespace setformat
