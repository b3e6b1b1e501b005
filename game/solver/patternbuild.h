// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solver/partition.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

// A group's packed table by breadth-first search back from home: moving one of the
// group's tiles costs a move, the gap wandering among the other cells costs nothing, and
// each placement keeps the fewest moves over wherever the gap may stand. Nothing when a
// placement's excess does not fit its four bits. Built for the solver's groups and, in
// the tests, for groups small enough to check against a plain search.
template <int Size>
std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<Size> &group);

extern template std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<2> &);
extern template std::optional<std::vector<std::uint8_t>> buildPatternTable(const GroupOf<3> &);
extern template std::optional<std::vector<std::uint8_t>> buildPatternTable(const Group &);

// The placement of an entry: placementIndex() undone.
template <int Size> PlacementOf<Size> placementCells(std::uint32_t index)
{
    std::array<unsigned, Size> digits{};
    for (int i = Size - 1; i >= 0; --i) {
        const unsigned base = unsigned(Cells - i);
        digits[std::size_t(i)] = index % base;
        index /= base;
    }
    PlacementOf<Size> cells{};
    unsigned free = (1u << Cells) - 1;
    for (std::size_t i = 0; i < Size; ++i) {
        unsigned candidates = free;
        for (unsigned skip = digits[i]; skip > 0; --skip)
            candidates &= candidates - 1;
        const int cell = std::countr_zero(candidates);
        cells[i] = std::int8_t(cell);
        free &= ~(1u << cell);
    }
    return cells;
}

// The solver's tables, one per group, built side by side on threads of their own.
std::optional<std::array<std::vector<std::uint8_t>, GroupCount>> buildPatternTables();

} // namespace solver
