// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/patternbuild.h"

#include <thread>

namespace solver {

namespace {

using Mask = std::uint16_t;

// The cells of one column.
constexpr Mask columnMask(int column)
{
    unsigned mask = 0;
    for (int row = 0; row < Side; ++row)
        mask |= 1u << Grid.at(row, column);
    return static_cast<Mask>(mask);
}

constexpr Mask LeftColumn = columnMask(0);
constexpr Mask RightColumn = columnMask(Side - 1);

// The cells one step from any cell of m.
constexpr Mask neighbours(Mask m)
{
    const unsigned v = m;
    return static_cast<Mask>(((v & ~RightColumn) << 1) | ((v & ~LeftColumn) >> 1) | (v << Side) |
                             (v >> Side));
}

// Every free cell the gap reaches from the cells of m without moving a group tile.
Mask closure(Mask m, Mask free)
{
    for (;;) {
        const Mask grown = static_cast<Mask>(m | (neighbours(m) & free));
        if (grown == m)
            return m;
        m = grown;
    }
}

template <int Size> int groupManhattan(const GroupOf<Size> &group, const PlacementOf<Size> &cells)
{
    int distance = 0;
    for (std::size_t i = 0; i < Size; ++i)
        distance += manhattan(group.tiles[i], cells[i]);
    return distance;
}

} // namespace

template <int Size>
std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<Size> &group)
{
    constexpr std::size_t Count = placementsOf<Size>();
    static_assert(Count % 2 == 0, "two entries to a byte");
    std::vector<std::uint8_t> table(Count / 2, 0);
    // for every placement, the gap cells reached so far, those reached at this depth,
    // and those first reached at the next
    std::vector<Mask> visited(Count, 0);
    std::vector<Mask> frontier(Count, 0);
    std::vector<Mask> next(Count, 0);

    frontier[placementIndex<Size>(group.tiles)] = Mask(1u << Gap);

    for (int depth = 0;; ++depth) {
        bool any = false;
        for (std::uint32_t index = 0; index < Count; ++index) {
            if (!frontier[index])
                continue;
            PlacementOf<Size> cells = placementCells<Size>(index);
            Mask occupied = 0;
            for (const std::int8_t cell : cells)
                occupied |= Mask(1u << cell);
            const Mask reached = Mask(closure(frontier[index], Mask(~occupied)) & ~visited[index]);
            frontier[index] = 0;
            if (!reached)
                continue;
            any = true;
            if (!visited[index]) {
                const int excess = (depth - groupManhattan<Size>(group, cells)) / 2;
                if (excess > MaxExcess)
                    return std::nullopt;
                table[index >> 1] |= std::uint8_t(excess << ((index & 1) * 4));
            }
            visited[index] |= reached;
            // a group tile beside a reached gap cell slides into it
            for (std::size_t i = 0; i < Size; ++i) {
                const int from = cells[i];
                Mask into = Mask(neighbours(Mask(1u << from)) & reached);
                while (into) {
                    const int to = std::countr_zero(unsigned(into));
                    into = Mask(into & (into - 1));
                    cells[i] = std::int8_t(to);
                    const std::uint32_t moved = placementIndex<Size>(cells);
                    cells[i] = std::int8_t(from);
                    next[moved] |= Mask((1u << from) & ~visited[moved]);
                }
            }
        }
        if (!any)
            break;
        frontier.swap(next);
    }
    // every placement is reachable: the gap has nine cells to steer the tiles with
    for (const Mask cells : visited) {
        if (!cells)
            return std::nullopt;
    }
    return table;
}

template std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<2> &);
template std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<3> &);
template std::optional<std::vector<std::uint8_t>> buildPatternTable(const Group &);

std::optional<std::array<std::vector<std::uint8_t>, GroupCount>> buildPatternTables()
{
    std::array<std::optional<std::vector<std::uint8_t>>, GroupCount> built;
    {
        std::array<std::jthread, GroupCount> workers;
        for (std::size_t g = 0; g < GroupCount; ++g)
            workers[g] = std::jthread([&built, g] { built[g] = buildPatternTable(Groups[g]); });
    }
    std::array<std::vector<std::uint8_t>, GroupCount> tables;
    for (std::size_t g = 0; g < GroupCount; ++g) {
        if (!built[g])
            return std::nullopt;
        tables[g] = std::move(*built[g]);
    }
    return tables;
}

} // namespace solver
