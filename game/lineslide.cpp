// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/lineslide.h"

#include <algorithm>

namespace board {

namespace {

int gapOf(const Board &board)
{
    return static_cast<int>(std::ranges::find(board, board.grid().gapTile()) - board.begin());
}

} // namespace

std::vector<int> lineTowardsGap(const Board &board, int p)
{
    const grid::SquareGrid &grid = board.grid();
    const int gap = gapOf(board);
    if (!grid.contains(p) || p == gap)
        return {};
    int step = 0;
    if (grid.rowOf(p) == grid.rowOf(gap))
        step = p > gap ? 1 : -1;
    else if (grid.columnOf(p) == grid.columnOf(gap))
        step = p > gap ? grid.side() : -grid.side();
    else
        return {};
    const int length = (p - gap) / step;
    std::vector<int> line;
    for (int i = 1; i <= length; ++i)
        line.push_back(gap + i * step);
    return line;
}

std::optional<int> lineEndSlidingIntoGap(const Board &board, Direction d)
{
    const grid::SquareGrid &grid = board.grid();
    const int gap = gapOf(board);
    const int last = grid.side() - 1;
    // the line comes from the side opposite to the way it moves
    int end = gap;
    switch (d) {
    case Direction::Up:
        end = grid.at(last, grid.columnOf(gap));
        break;
    case Direction::Down:
        end = grid.at(0, grid.columnOf(gap));
        break;
    case Direction::Left:
        end = grid.at(grid.rowOf(gap), last);
        break;
    case Direction::Right:
        end = grid.at(grid.rowOf(gap), 0);
        break;
    }
    if (end == gap)
        return std::nullopt;
    return end;
}

} // namespace board
