// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window draws the board, in its client area's pixels: the model
// knows positions only. Every side shares the standard board's area, so the window
// keeps its size; a tile is what that area leaves it, in whole pixels.
namespace boardgeometry {

// The one-pixel lines between the tiles.
inline constexpr int LineWidth = 1;
// The standard board's tile, and the area of its four tiles and three lines.
inline constexpr int TileSize = 80;
inline constexpr int BoardArea =
    grid::Standard.side() * TileSize + (grid::Standard.side() - 1) * LineWidth;
// The tool bar, above the board's first row.
inline constexpr int ToolBarHeight = 32;
// From one cell to the next on the standard board: a tile and a line.
inline constexpr int Pitch = TileSize + LineWidth;

// A tile's side on a board of this grid.
constexpr int tileSize(const grid::SquareGrid &grid)
{
    return (BoardArea - (grid.side() - 1) * LineWidth) / grid.side();
}
constexpr int pitch(const grid::SquareGrid &grid)
{
    return tileSize(grid) + LineWidth;
}
// What the whole tiles leave of the area is shared out on both sides, so the board
// stays centred.
constexpr int inset(const grid::SquareGrid &grid)
{
    return (BoardArea - grid.side() * pitch(grid) + LineWidth) / 2;
}
static_assert(tileSize(grid::Standard) == TileSize && inset(grid::Standard) == 0);

// The top-left corner of the cell at position p.
constexpr int cellLeft(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return inset(grid) + grid.columnOf(p) * pitch(grid);
}
constexpr int cellTop(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return ToolBarHeight + inset(grid) + grid.rowOf(p) * pitch(grid);
}
constexpr QPoint cellCorner(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return {cellLeft(p, grid), cellTop(p, grid)};
}
inline QRect cellRect(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return {cellCorner(p, grid), QSize(tileSize(grid), tileSize(grid))};
}

} // namespace boardgeometry
