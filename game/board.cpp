// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace board {

namespace {

// The grid whose cell count a list of tiles fills.
grid::SquareGrid gridOf(std::size_t tiles)
{
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(tiles))));
    assert(std::size_t(side * side) == tiles);
    return grid::SquareGrid(side);
}

// The directions in the order a cell's neighbours are tested; with exactly one gap on
// the board the order never changes the outcome, but it is kept fixed all the same.
std::array<Direction, grid::Directions.size()> neighbourOrder(const grid::SquareGrid &grid, int p)
{
    const int row = grid.rowOf(p);
    const int last = grid.side() - 1;
    // the right-hand column but its corners tests left before above
    if (grid.columnOf(p) == last && row > 0 && row < last)
        return {Direction::Left, Direction::Up, Direction::Down, Direction::Right};
    return {Direction::Up, Direction::Left, Direction::Right, Direction::Down};
}

int gapPosition(const Board &board)
{
    int gap = 0;
    for (int p = 0; p < board.grid().cellCount(); ++p) {
        if (board[std::size_t(p)] == board.grid().gapTile())
            gap = p;
    }
    return gap;
}

} // namespace

Board::Board()
    : Board(grid::Standard)
{}

Board::Board(grid::SquareGrid grid)
    : m_grid(grid)
    , m_cells(grid.homeOrder())
{}

Board::Board(std::initializer_list<std::int16_t> tiles)
    : m_grid(gridOf(tiles.size()))
    , m_cells(tiles)
{}

Board homeOrder(grid::SquareGrid grid)
{
    return Board(grid);
}

bool isSolved(const Board &board)
{
    bool solved = true;
    for (int p = 0; p < board.grid().cellCount(); ++p)
        solved = solved && board[std::size_t(p)] == p;
    return solved;
}

std::optional<Direction> slideTowardsGap(const Board &board, int p)
{
    const grid::SquareGrid &grid = board.grid();
    if (!grid.contains(p))
        return std::nullopt;
    for (const Direction d : neighbourOrder(grid, p)) {
        if (const auto q = grid.neighbour(p, d); q && board[std::size_t(*q)] == grid.gapTile())
            return d;
    }
    return std::nullopt;
}

std::optional<Board> afterClicks(Board board, std::span<const int> clicks)
{
    for (const int p : clicks) {
        const auto direction = slideTowardsGap(board, p);
        if (!direction)
            return std::nullopt;
        std::swap(board[std::size_t(p)],
                  board[std::size_t(*board.grid().neighbour(p, *direction))]);
    }
    return board;
}

std::optional<int> tileSlidingIntoGap(const Board &board, Direction d)
{
    // the tile comes from the side opposite to the way it moves
    return board.grid().neighbour(gapPosition(board), grid::opposite(d));
}

} // namespace board
