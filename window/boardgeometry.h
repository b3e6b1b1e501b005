// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

// Where the main window draws the board, in its client area's pixels: the model
// knows positions only. The board is a square between the tool bar and the status
// bar; at the window's first size it is the standard board's area at the top left,
// and a larger window makes it the largest square that fits, centred. Every side
// shares that square; a tile is what the square leaves it, in whole pixels.
namespace boardgeometry {

// The one-pixel lines between the tiles.
inline constexpr int LineWidth = 1;
// The standard board's tile at the first size, and the area of its four tiles and
// three lines.
inline constexpr int TileSize = 80;
inline constexpr int BoardArea =
    grid::Standard.side() * TileSize + (grid::Standard.side() - 1) * LineWidth;
// The tool bar, above the board's first row, and the status bar under the board,
// one line below its last row.
inline constexpr int ToolBarHeight = 32;
inline constexpr int StatusBarHeight = 30;
// From one cell to the next on the standard board: a tile and a line.
inline constexpr int Pitch = TileSize + LineWidth;
// The client area at the window's first size, and the board's square there.
inline constexpr QSize FirstClientSize(BoardArea,
                                       ToolBarHeight + BoardArea + LineWidth + StatusBarHeight);
inline constexpr QRect FirstBoard(0, ToolBarHeight, BoardArea, BoardArea);

// A tile's side on a board of this grid in a square of this side.
constexpr int tileSize(const grid::SquareGrid &grid, int boardSide = BoardArea)
{
    return (boardSide - (grid.side() - 1) * LineWidth) / grid.side();
}
constexpr int pitch(const grid::SquareGrid &grid, int boardSide = BoardArea)
{
    return tileSize(grid, boardSide) + LineWidth;
}
// What the whole tiles leave of the square is shared out on both sides, so the board
// stays centred.
constexpr int inset(const grid::SquareGrid &grid, int boardSide = BoardArea)
{
    return (boardSide - grid.side() * pitch(grid, boardSide) + LineWidth) / 2;
}
static_assert(tileSize(grid::Standard) == TileSize && inset(grid::Standard) == 0);

// The largest square that fits between the bars of a client area of this size (never
// smaller than two pixels a cell), placed so that its whole tiles are centred in the
// room left to them.
constexpr QRect boardRect(QSize client, const grid::SquareGrid &grid = grid::Standard)
{
    const int room = client.height() - ToolBarHeight - StatusBarHeight - LineWidth;
    const int side = std::max(std::min(client.width(), room), 2 * grid::SquareGrid::MaxSide);
    const int tiles = grid.side() * pitch(grid, side) - LineWidth;
    const int left = (client.width() - tiles) / 2 - inset(grid, side);
    const int top = ToolBarHeight + (std::max(room, side) - tiles) / 2 - inset(grid, side);
    return {left, top, side, side};
}
static_assert(boardRect(FirstClientSize) == FirstBoard);
static_assert(boardRect(FirstClientSize, grid::SquareGrid(10)) == FirstBoard);

// The cell at position p of grid on the board in this square: the one computation of
// where a tile stands, for the view and for anything that moves tiles between cells.
constexpr QRect cellRect(int p, const grid::SquareGrid &grid, const QRect &board)
{
    const int step = pitch(grid, board.width());
    const int size = tileSize(grid, board.width());
    const int margin = inset(grid, board.width());
    return {board.left() + margin + grid.columnOf(p) * step,
            board.top() + margin + grid.rowOf(p) * step, size, size};
}

// The same on the board at the window's first size.
constexpr int cellLeft(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return cellRect(p, grid, FirstBoard).left();
}
constexpr int cellTop(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return cellRect(p, grid, FirstBoard).top();
}
constexpr QPoint cellCorner(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return cellRect(p, grid, FirstBoard).topLeft();
}
constexpr QRect cellRect(int p, const grid::SquareGrid &grid = grid::Standard)
{
    return cellRect(p, grid, FirstBoard);
}

} // namespace boardgeometry
