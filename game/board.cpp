// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board.h"

#include <algorithm>

namespace board {

namespace {

// Neighbours of a cell in the order they are tested; with exactly one gap on the
// board the order never changes the outcome, but it is kept fixed all the same.
std::array<std::optional<Direction>, 4> neighbourOrder(int p)
{
    const int row = p / Columns;
    const int column = p % Columns;
    std::array<std::optional<Direction>, 4> order{};
    std::size_t n = 0;
    const bool middleRow = row == 1 || row == 2;
    const auto add = [&](bool inside, Direction d) {
        if (inside)
            order[n++] = d;
    };
    if (column == 3 && middleRow) {
        // the right-hand column tests left before above
        add(true, Direction::Left);
        add(true, Direction::Up);
        add(true, Direction::Down);
        return order;
    }
    add(row > 0, Direction::Up);
    add(column > 0, Direction::Left);
    add(column < 3, Direction::Right);
    add(row < 3, Direction::Down);
    return order;
}

} // namespace

Board homeOrder()
{
    Board b{};
    for (int p = 0; p < CellCount; ++p)
        b[p] = static_cast<std::int16_t>(p);
    return b;
}

bool isSolved(const Board &board)
{
    bool solved = true;
    for (int p = 0; p < CellCount; ++p)
        solved = solved && board[p] == p;
    return solved;
}

int target(int p, Direction d)
{
    switch (d) {
    case Direction::Left:
        return p - 1;
    case Direction::Right:
        return p + 1;
    case Direction::Up:
        return p - Columns;
    case Direction::Down:
        return p + Columns;
    }
    return p;
}

std::optional<Direction> slideTowardsGap(const Board &board, int p)
{
    if (p < 0 || p >= CellCount)
        return std::nullopt;
    for (const auto &d : neighbourOrder(p)) {
        if (d && board[target(p, *d)] == GapTile)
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
        std::swap(board[std::size_t(p)], board[std::size_t(target(p, *direction))]);
    }
    return board;
}

std::optional<int> tileSlidingIntoGap(const Board &board, Direction d)
{
    int gap = 0;
    for (int p = 0; p < CellCount; ++p) {
        if (board[p] == GapTile)
            gap = p;
    }
    // the tile comes from the side opposite to the way it moves
    const int row = gap / Columns;
    const int column = gap % Columns;
    switch (d) {
    case Direction::Up:
        return row < 3 ? std::optional(gap + Columns) : std::nullopt;
    case Direction::Down:
        return row > 0 ? std::optional(gap - Columns) : std::nullopt;
    case Direction::Left:
        return column < 3 ? std::optional(gap + 1) : std::nullopt;
    case Direction::Right:
        return column > 0 ? std::optional(gap - 1) : std::nullopt;
    }
    return std::nullopt;
}

int rowOf(int p)
{
    return p / Columns + 1;
}

int columnOf(int p)
{
    return p % Columns + 1;
}

} // namespace board
