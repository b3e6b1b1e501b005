// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solvemoves.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

// Rebuilds a logged deal as a board and makes its moves again on it. A deal is checked in full
// before it is handed out. Moves then run one at a time, each judged by where the earlier ones
// left the gap.
std::optional<board::Board> dealOf(const SolveLog &log)
{
    if (!grid::SquareGrid::isSide(log.side))
        return std::nullopt;
    board::Board deal{grid::SquareGrid(log.side)};
    if (log.deal.size() != deal.size())
        return std::nullopt;
    std::vector<bool> seen(deal.size(), false);
    for (std::size_t p = 0; p < deal.size(); ++p) {
        const std::int16_t tile = log.deal[p];
        // As many entries as cells, all in range and none repeated, leave no tile missing, so
        // nothing is left to check after the loop.
        if (tile < 0 || std::size_t(tile) >= deal.size() || seen[std::size_t(tile)])
            return std::nullopt;
        seen[std::size_t(tile)] = true;
        deal[p] = tile;
    }
    return deal;
}

std::optional<int> makeMove(board::Board &board, grid::Direction d)
{
    const auto from = board::tileSlidingIntoGap(board, d);
    if (!from)
        return std::nullopt;
    const auto gap = std::ranges::find(board, board.grid().gapTile());
    std::swap(board[std::size_t(*from)], *gap);
    return from;
}

std::optional<std::size_t> firstIllegalMove(board::Board deal, std::span<const LoggedMove> moves)
{
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!makeMove(deal, moves[i].direction))
            return i;
    }
    return std::nullopt;
}

} // namespace game
