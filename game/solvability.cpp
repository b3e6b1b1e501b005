// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvability.h"

#include <cstdlib>
#include <vector>

namespace game {

namespace {

// Even permutation: the number of cells minus the number of cycles is even.
bool isEvenPermutation(std::span<const std::int16_t> cells)
{
    std::vector<bool> seen(cells.size(), false);
    std::size_t cycles = 0;
    for (std::size_t start = 0; start < cells.size(); ++start) {
        if (seen[start])
            continue;
        ++cycles;
        for (std::size_t p = start; !seen[p]; p = static_cast<std::size_t>(cells[p]))
            seen[p] = true;
    }
    return (cells.size() - cycles) % 2 == 0;
}

} // namespace

bool isSolvableArrangement(std::span<const std::int16_t> cells, int columns)
{
    const int n = static_cast<int>(cells.size());
    int gap = 0;
    for (int p = 0; p < n; ++p) {
        if (cells[static_cast<std::size_t>(p)] == n - 1)
            gap = p;
    }
    const int home = n - 1;
    const int distance =
        std::abs(gap / columns - home / columns) + std::abs(gap % columns - home % columns);
    return isEvenPermutation(cells) == (distance % 2 == 0);
}

bool isSolvable(const board::Board &board)
{
    return isSolvableArrangement(board.cells(), board.grid().side());
}

std::pair<int, int> tilesToSwap(const board::Board &board)
{
    // a tile away from home with another tile (not the gap) standing on its home cell
    const int gap = board.grid().gapTile();
    for (int tile = 0; tile < gap; ++tile) {
        const int onHome = board[static_cast<std::size_t>(tile)];
        if (onHome != tile && onHome != gap)
            return {tile, onHome};
    }
    // every tile is home or has the gap on its home cell: any two tiles will do
    return {0, 1};
}

} // namespace game
