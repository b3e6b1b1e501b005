// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/solver.h"

#include "game/solvability.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace solver {

namespace {

// Each tile's group, or NoGroup for the lone tile, which counts by distance alone.
constexpr std::int8_t NoGroup = -1;

constexpr std::array<std::int8_t, Cells> tileGroups()
{
    std::array<std::int8_t, Cells> table{};
    table.fill(NoGroup);
    for (std::size_t g = 0; g < GroupCount; ++g) {
        for (const std::int8_t tile : Groups[g].tiles)
            table[std::size_t(tile)] = std::int8_t(g);
    }
    return table;
}

constexpr std::array<std::int8_t, Cells> TileGroup = tileGroups();

constexpr std::array<std::array<std::int8_t, Cells>, Cells> distanceTable()
{
    std::array<std::array<std::int8_t, Cells>, Cells> table{};
    for (int tile = 0; tile < Gap; ++tile) {
        for (int cell = 0; cell < Cells; ++cell)
            table[std::size_t(tile)][std::size_t(cell)] = std::int8_t(manhattan(tile, cell));
    }
    return table;
}

constexpr auto Distance = distanceTable();

constexpr std::size_t MostNeighbours = grid::Directions.size();

struct Neighbours {
    std::int8_t count = 0;
    std::array<std::int8_t, MostNeighbours> cells{};
};

// The order the children are tried in decides which of several shortest solutions is
// found first, so it stays fixed.
constexpr std::array<Neighbours, Cells> neighbourTable()
{
    using grid::Direction;
    std::array<Neighbours, Cells> table{};
    for (int p = 0; p < Cells; ++p) {
        Neighbours &n = table[std::size_t(p)];
        for (const Direction d :
             {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
            if (const auto q = Grid.neighbour(p, d))
                n.cells[std::size_t(n.count++)] = std::int8_t(*q);
        }
    }
    return table;
}

constexpr std::array<Neighbours, Cells> NeighbourCells = neighbourTable();

constexpr int CancelCheckInterval = 1 << 14;

// One side of the bound: the board or its mirror image, with each group's excess.
struct Side {
    std::array<std::int8_t, Cells> cellOf{}; // each tile's cell
    std::array<std::uint8_t, GroupCount> excess{};
    int sum = 0;

    std::uint32_t index(int group) const
    {
        Placement cells{};
        for (std::size_t i = 0; i < GroupSize; ++i)
            cells[i] = cellOf[std::size_t(Groups[std::size_t(group)].tiles[i])];
        return placementIndex<GroupSize>(cells);
    }
};

// One search: the board, the tables' values for it and its mirror image, and the path
// so far.
class Search {
public:
    Search(const PatternTables &tables, const board::Board &board, const std::atomic<bool> *cancel)
        : m_cancel(cancel)
    {
        for (int g = 0; g < GroupCount; ++g)
            m_table[std::size_t(g)] = tables.table(g);
        for (int p = 0; p < Cells; ++p) {
            const int tile = board[std::size_t(p)];
            m_cells[std::size_t(p)] = std::int8_t(tile);
            if (tile == Gap) {
                m_gap = p;
                continue;
            }
            m_board.cellOf[std::size_t(tile)] = std::int8_t(p);
            // on the mirror image, tile t's mirror stands on the mirror of t's cell
            m_mirror.cellOf[std::size_t(mirrored(tile))] = std::int8_t(mirrored(p));
            m_distance += Distance[std::size_t(tile)][std::size_t(p)];
        }
        for (Side *side : {&m_board, &m_mirror}) {
            for (int g = 0; g < GroupCount; ++g) {
                side->excess[std::size_t(g)] =
                    std::uint8_t(excessAt(m_table[std::size_t(g)], side->index(g)));
                side->sum += side->excess[std::size_t(g)];
            }
        }
    }

    int bound() const { return m_distance + 2 * std::max(m_board.sum, m_mirror.sum); }

    std::optional<Solution> run()
    {
        int limit = bound();
        for (;;) {
            if (m_cancel && m_cancel->load())
                return std::nullopt;
            m_nextLimit = std::numeric_limits<int>::max();
            m_limit = limit;
            if (bound() == 0 || dive(0, -1)) {
                std::reverse(m_path.begin(), m_path.end());
                return Solution{m_path, m_nodes};
            }
            if (m_cancelled || m_nextLimit == std::numeric_limits<int>::max())
                return std::nullopt;
            limit = m_nextLimit;
        }
    }

private:
    // A board one slide away: the tile from cell from slides into the gap, and on the
    // mirror image the tile's image into the gap's image.
    struct Child {
        int from;
        int tile;
        int image;
        int group;
        int mirrorGroup;
        std::uint32_t index;
        std::uint32_t mirrorIndex;
    };

    static std::uint32_t movedIndex(Side &side, int group, int tile, int from, int to)
    {
        if (group == NoGroup)
            return 0;
        side.cellOf[std::size_t(tile)] = std::int8_t(to);
        const std::uint32_t index = side.index(group);
        side.cellOf[std::size_t(tile)] = std::int8_t(from);
        return index;
    }

    // The entry's byte is fetched ahead: each look-up is likely a miss in every cache,
    // and the misses of a board's children overlap when asked for together.
    void prefetch(int group, std::uint32_t index) const
    {
        if (group != NoGroup)
            __builtin_prefetch(m_table[std::size_t(group)] + (index >> 1));
    }

    // The side's sum once the child's tile of this group has moved; the group's new
    // excess goes to excess.
    int movedSum(const Side &side, int group, std::uint32_t index, std::uint8_t &excess) const
    {
        if (group == NoGroup)
            return side.sum;
        excess = std::uint8_t(excessAt(m_table[std::size_t(group)], index));
        return side.sum - side.excess[std::size_t(group)] + excess;
    }

    // The children of the current board but the one that undoes the last slide, their
    // entries already on their way.
    int children(int previousGap, std::array<Child, MostNeighbours> &out)
    {
        const int gap = m_gap;
        const Neighbours &around = NeighbourCells[std::size_t(gap)];
        int count = 0;
        for (int k = 0; k < around.count; ++k) {
            const int from = around.cells[std::size_t(k)];
            if (from == previousGap)
                continue;
            Child &child = out[std::size_t(count++)];
            child.from = from;
            child.tile = m_cells[std::size_t(from)];
            child.image = mirrored(child.tile);
            child.group = TileGroup[std::size_t(child.tile)];
            child.mirrorGroup = TileGroup[std::size_t(child.image)];
            child.index = movedIndex(m_board, child.group, child.tile, from, gap);
            child.mirrorIndex =
                movedIndex(m_mirror, child.mirrorGroup, child.image, mirrored(from), mirrored(gap));
            prefetch(child.group, child.index);
            prefetch(child.mirrorGroup, child.mirrorIndex);
        }
        return count;
    }

    // Depth-first below the current board at depth g, never back to cell previousGap.
    bool dive(int g, int previousGap)
    {
        const int gap = m_gap;
        std::array<Child, MostNeighbours> next;
        const int count = children(previousGap, next);
        for (int k = 0; k < count; ++k) {
            const Child &child = next[std::size_t(k)];
            const int from = child.from;
            const int tile = child.tile;
            const int image = child.image;
            if (++m_nodes % CancelCheckInterval == 0 && m_cancel && m_cancel->load()) {
                m_cancelled = true;
                return false;
            }
            const int distance = m_distance + Distance[std::size_t(tile)][std::size_t(gap)] -
                                 Distance[std::size_t(tile)][std::size_t(from)];
            std::uint8_t excess = 0;
            const int sum = movedSum(m_board, child.group, child.index, excess);
            // when the board's own bound prunes, the mirror's entry is not waited for
            if (const int f = g + 1 + distance + 2 * sum; f > m_limit) {
                m_nextLimit = std::min(m_nextLimit, f);
                continue;
            }
            std::uint8_t mirrorExcess = 0;
            const int mirrorSum =
                movedSum(m_mirror, child.mirrorGroup, child.mirrorIndex, mirrorExcess);
            const int h = distance + 2 * std::max(sum, mirrorSum);
            if (const int f = g + 1 + h; f > m_limit) {
                m_nextLimit = std::min(m_nextLimit, f);
                continue;
            }

            // make the move
            const auto saved =
                std::tuple(m_board.excess, m_mirror.excess, m_board.sum, m_mirror.sum, m_distance);
            m_cells[std::size_t(gap)] = std::int8_t(tile);
            m_cells[std::size_t(from)] = std::int8_t(Gap);
            m_gap = from;
            m_board.cellOf[std::size_t(tile)] = std::int8_t(gap);
            m_mirror.cellOf[std::size_t(image)] = std::int8_t(mirrored(gap));
            if (child.group != NoGroup)
                m_board.excess[std::size_t(child.group)] = excess;
            if (child.mirrorGroup != NoGroup)
                m_mirror.excess[std::size_t(child.mirrorGroup)] = mirrorExcess;
            m_board.sum = sum;
            m_mirror.sum = mirrorSum;
            m_distance = distance;

            if (h == 0 || dive(g + 1, gap)) {
                m_path.push_back(from);
                return true;
            }

            // take it back
            m_gap = gap;
            m_cells[std::size_t(from)] = std::int8_t(tile);
            m_cells[std::size_t(gap)] = std::int8_t(Gap);
            m_board.cellOf[std::size_t(tile)] = std::int8_t(from);
            m_mirror.cellOf[std::size_t(image)] = std::int8_t(mirrored(from));
            std::tie(m_board.excess, m_mirror.excess, m_board.sum, m_mirror.sum, m_distance) =
                saved;
            if (m_cancelled)
                return false;
        }
        return false;
    }

    std::array<const std::uint8_t *, GroupCount> m_table{};
    std::array<std::int8_t, Cells> m_cells{};
    int m_gap = 0;
    Side m_board;
    Side m_mirror;
    int m_distance = 0; // the tiles' Manhattan distance, the same on the mirror image
    int m_limit = 0;
    int m_nextLimit = 0;
    std::uint64_t m_nodes = 0;
    bool m_cancelled = false;
    const std::atomic<bool> *m_cancel;
    std::vector<int> m_path;
};

} // namespace

Solver::Solver(std::shared_ptr<const PatternTables> tables)
    : m_tables(std::move(tables))
{}

bool Solver::handles(const board::Board &board)
{
    return board.grid() == Grid;
}

std::optional<int> Solver::lowerBound(const board::Board &board) const
{
    if (!handles(board))
        return std::nullopt;
    return Search(*m_tables, board, nullptr).bound();
}

std::optional<Solution> Solver::solve(const board::Board &board,
                                      const std::atomic<bool> *cancel) const
{
    // on an unsolvable board the search would deepen for ever
    if (!handles(board) || !game::isSolvable(board))
        return std::nullopt;
    return Search(*m_tables, board, cancel).run();
}

} // namespace solver
