// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/solverules.h"

#include "grid/squaregrid.h"

#include <algorithm>
#include <vector>

namespace records {

namespace {

bool isPermutation(const std::vector<std::int16_t> &deal, const grid::SquareGrid &grid)
{
    if (deal.size() != std::size_t(grid.cellCount()))
        return false;
    std::vector<bool> seen(deal.size(), false);
    for (const std::int16_t tile : deal) {
        if (!grid.contains(tile) || seen[std::size_t(tile)])
            return false;
        seen[std::size_t(tile)] = true;
    }
    return true;
}

// Plays the moves from the deal, following the gap rather than searching for it, as a
// file may hold a million moves; the board at the end, or nothing at the first move no
// tile could make.
std::optional<std::vector<std::int16_t>> replayed(const game::SolveLog &log,
                                                  const grid::SquareGrid &grid)
{
    std::vector<std::int16_t> board = log.deal;
    int gap = int(std::find(board.begin(), board.end(), grid.gapTile()) - board.begin());
    std::int32_t last = 0;
    for (const game::LoggedMove &move : log.moves) {
        if (move.ms < last)
            return std::nullopt;
        last = move.ms;
        // the tile comes from the side opposite to the way it moves
        const auto from = grid.neighbour(gap, grid::opposite(move.direction));
        if (!from)
            return std::nullopt;
        std::swap(board[std::size_t(gap)], board[std::size_t(*from)]);
        gap = *from;
    }
    return board;
}

} // namespace

bool keepsTheRules(const game::SolveLog &log)
{
    if (!grid::SquareGrid::isSide(log.side))
        return false;
    const grid::SquareGrid grid(log.side);
    if (log.ms < 0 || log.moveCount < 0 || (log.shortest && *log.shortest < 0) ||
        !isPermutation(log.deal, grid))
        return false;
    const auto end = replayed(log, grid);
    if (!end)
        return false;
    return log.moves.empty() || log.end != game::SolveEnd::Solved || *end == grid.homeOrder();
}

} // namespace records
