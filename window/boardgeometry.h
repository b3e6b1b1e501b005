// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window draws the board, in its client area's pixels: the model
// knows positions only.
namespace boardgeometry {

// A tile's side.
inline constexpr int TileSize = 80;
// The tool bar, above the board's first row.
inline constexpr int ToolBarHeight = 32;
// From one cell to the next: a tile and a one-pixel line.
inline constexpr int Pitch = TileSize + 1;

// The top-left corner of the cell at position p.
constexpr int cellLeft(int p)
{
    return grid::Standard.columnOf(p) * Pitch;
}
constexpr int cellTop(int p)
{
    return ToolBarHeight + grid::Standard.rowOf(p) * Pitch;
}
constexpr QPoint cellCorner(int p)
{
    return {cellLeft(p), cellTop(p)};
}
inline QRect cellRect(int p)
{
    return {cellCorner(p), QSize(TileSize, TileSize)};
}

} // namespace boardgeometry
