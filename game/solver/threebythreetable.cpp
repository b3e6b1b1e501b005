// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/threebythreetable.h"

#include "game/solvability.h"

#include <array>
#include <deque>

namespace solver {

namespace {

// Fills a table of distances by searching breadth-first outwards from the solved board, then
// answers from it without searching again. Building, look-up and the walk home share one index
// function, so they must agree on its ranking.
constexpr int Cells = ThreeByThreeTable::Grid.cellCount();
constexpr int Tiles = Cells - 1;
constexpr std::uint8_t Unseen = 0xff;
// The even permutations of the eight tiles: 8! / 2.
constexpr std::size_t Orders = 20160;

// The board's cells a click on p would leave, p's tile slid into the gap.
board::Board slid(board::Board b, int p, int gap)
{
    std::swap(b[std::size_t(p)], b[std::size_t(gap)]);
    return b;
}

int gapOf(const board::Board &b)
{
    for (int p = 0; p < Cells; ++p) {
        if (b[std::size_t(p)] == ThreeByThreeTable::Grid.gapTile())
            return p;
    }
    return Cells - 1;
}

} // namespace

std::size_t ThreeByThreeTable::index(const board::Board &board)
{
    std::array<int, Tiles> tiles{};
    std::size_t count = 0;
    for (const std::int16_t t : board) {
        if (t != Grid.gapTile())
            tiles[count++] = t;
    }
    // digit i: how many of the later tiles are smaller, in base 8 - i
    std::size_t rank = 0;
    for (int i = 0; i < Tiles - 2; ++i) {
        int smaller = 0;
        for (int j = i + 1; j < Tiles; ++j)
            smaller += tiles[std::size_t(j)] < tiles[std::size_t(i)];
        // Tiles 1 2 0 3 4 5 6 7 give the digits 1 1 0 0 0 0, and rank grows 1, 8, 48, 240, 960,
        // 2880.
        rank = rank * std::size_t(Tiles - i) + std::size_t(smaller);
    }
    // Each gap cell has its own block of Orders entries: home, with the gap on cell 8 and rank 0,
    // is entry 161280.
    return std::size_t(gapOf(board)) * Orders + rank;
}

ThreeByThreeTable::ThreeByThreeTable()
    : m_distance(Positions, Unseen)
{
    const board::Board home = board::homeOrder(Grid);
    m_distance[index(home)] = 0;
    std::deque<board::Board> queue{home};
    while (!queue.empty()) {
        const board::Board b = queue.front();
        queue.pop_front();
        // No position is more than 31 moves from home, so this never reaches Unseen.
        const std::uint8_t next = m_distance[index(b)] + 1;
        const int gap = gapOf(b);
        for (const grid::Direction d : grid::Directions) {
            const auto p = Grid.neighbour(gap, d);
            if (!p)
                continue;
            board::Board child = slid(b, *p, gap);
            std::uint8_t &entry = m_distance[index(child)];
            // Boards leave the queue in order of distance, so the first visit is the shortest;
            // marking it here queues each position once.
            if (entry == Unseen) {
                entry = next;
                queue.push_back(std::move(child));
            }
        }
    }
}

std::optional<int> ThreeByThreeTable::distance(const board::Board &board) const
{
    // An odd arrangement shares its index with an even one, so it must be turned away before the
    // look-up.
    if (!handles(board) || !game::isSolvable(board))
        return std::nullopt;
    return m_distance[index(board)];
}

std::optional<std::vector<int>> ThreeByThreeTable::solve(const board::Board &board) const
{
    const auto start = distance(board);
    if (!start)
        return std::nullopt;
    std::vector<int> clicks;
    board::Board b = board;
    for (int left = *start; left > 0; --left) {
        const int gap = gapOf(b);
        for (const grid::Direction d : grid::Directions) {
            const auto p = Grid.neighbour(gap, d);
            // At least one neighbour is a move nearer; among several, the first in Directions is
            // taken.
            if (p && m_distance[index(slid(b, *p, gap))] == left - 1) {
                clicks.push_back(*p);
                b = slid(b, *p, gap);
                break;
            }
        }
    }
    return clicks;
}

} // namespace solver
