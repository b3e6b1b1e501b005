// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The solver's additive pattern databases split the fifteen tiles into two groups of
// seven, the bottom two rows and the top two rows but their last tile, and that last
// tile alone, which counts by its Manhattan distance. Of the splits of this shape
// tried, this one needs the fewest boards on Korf's 100. A group's table holds, for
// every placement of its tiles, the fewest moves of those tiles alone that bring them
// home; the values add up to a lower bound on the moves left, because no move moves
// tiles of two groups. Each entry keeps only what those moves add to the group's
// Manhattan distance, halved (each move changes a tile's distance by one, so the two
// differ by an even number), in four bits: the two tables fit in 58 MB.
namespace solver {

// The tables below, the groups and the bit masks built on them are for this board
// alone; the solver refuses a board of any other side.
inline constexpr grid::SquareGrid Grid{4};
inline constexpr int Side = Grid.side();
inline constexpr int Cells = Grid.cellCount();
inline constexpr int Gap = Grid.gapTile();
// A set of cells in one 16-bit mask, a placement's cells in 16-bit digits.
static_assert(Cells <= 16);

// A group of size tiles, each numbered by its home cell.
template <int Size> struct GroupOf {
    std::array<std::int8_t, Size> tiles;
};

inline constexpr int GroupSize = 7;
inline constexpr int GroupCount = 2;
using Group = GroupOf<GroupSize>;

inline constexpr std::array<Group, GroupCount> Groups = {{
    {{8, 9, 10, 11, 12, 13, 14}},
    {{0, 1, 2, 4, 5, 6, 7}},
}};

// Placements of size tiles on the board's cells: 16 * 15 * ... down size factors.
template <int Size> constexpr std::size_t placementsOf()
{
    std::size_t count = 1;
    for (int i = 0; i < Size; ++i)
        count *= std::size_t(Cells - i);
    return count;
}

inline constexpr std::size_t Placements = placementsOf<GroupSize>(); // 57,657,600
inline constexpr std::size_t TableBytes = Placements / 2;
// The largest excess four bits hold.
inline constexpr int MaxExcess = 15;

// The cell of each of a group's tiles.
template <int Size> using PlacementOf = std::array<std::int8_t, Size>;
using Placement = PlacementOf<GroupSize>;

// The set bits of a byte. A table, because the machines a package must run on may lack
// the popcount instruction, and its software stand-in is a call per count.
inline constexpr std::array<std::uint8_t, 256> ByteBits = [] {
    std::array<std::uint8_t, 256> bits{};
    for (std::size_t b = 0; b < bits.size(); ++b)
        bits[b] = std::uint8_t(std::popcount(b));
    return bits;
}();

// A placement's entry: its cells as digits of a falling base, each cell counted among
// the cells its group's earlier tiles leave free.
template <int Size> std::uint32_t placementIndex(const PlacementOf<Size> &cells)
{
    std::uint32_t index = 0;
    unsigned used = 0;
    for (int i = 0; i < Size; ++i) {
        const unsigned cell = unsigned(cells[std::size_t(i)]);
        const unsigned lower = used & ((1u << cell) - 1);
        const unsigned below = unsigned(ByteBits[lower & 255] + ByteBits[lower >> 8]);
        index = index * unsigned(Cells - i) + (cell - below);
        used |= 1u << cell;
    }
    return index;
}

// The excess an entry holds, its four bits picked from the packed table.
inline int excessAt(const std::uint8_t *table, std::uint32_t index)
{
    return (table[index >> 1] >> ((index & 1) * 4)) & 15;
}

constexpr int manhattan(int tile, int cell)
{
    const int rows = Grid.rowOf(tile) - Grid.rowOf(cell);
    const int columns = Grid.columnOf(tile) - Grid.columnOf(cell);
    return (rows < 0 ? -rows : rows) + (columns < 0 ? -columns : columns);
}

// The board mirrored in its main diagonal keeps the goal: a tile's mirror image.
constexpr int mirrored(int cell)
{
    return Grid.at(Grid.columnOf(cell), Grid.rowOf(cell));
}

} // namespace solver
