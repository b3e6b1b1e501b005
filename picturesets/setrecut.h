// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

// A set on disk is cut for the standard board; a board of another side plays the same
// picture, put together from the set's tiles and cut again.
namespace setrecut {

// The size to read each of a set's tiles at, so that the picture they make is at least
// as large as grid's tiles of tileSize together.
QSize setTileSize(const grid::SquareGrid &grid, QSize tileSize);

// The set's tiles as read (tile 0 at the top left, row by row, all of one size) laid out
// as one picture and cut into grid's tiles of tileSize. A tile that could not be read
// leaves its part of the picture white; with none read there is no picture at all.
std::vector<std::optional<QImage>> recut(const std::vector<std::optional<QImage>> &setTiles,
                                         const grid::SquareGrid &grid, QSize tileSize);

} // namespace setrecut
