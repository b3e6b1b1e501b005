// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Keys for the large boards' searches (largesolver.cpp, beamreduction.cpp): a board's key
// is the exclusive or of its tiles' keys on their cells, so a slide changes it by two of
// them, and the set of keys a search has seen.
namespace solver {

// A key for a tile on a cell, its bits well mixed so that a board's key indexes a table.
constexpr std::uint64_t keyOf(int tile, int cell)
{
    std::uint64_t z = std::uint64_t(tile) * 128 + std::uint64_t(cell) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The keys seen, in one open-addressed table: the searches look up millions of keys a
// solve, and a node-based set spent more time in its allocations than the searches in
// their boards. Keys are hashes already, so their low bits index; no key is zero but by
// a chance of one in 2^64, and that one is taken as one.
class KeySet {
public:
    bool contains(std::uint64_t key) const
    {
        key = key == 0 ? 1 : key;
        if (m_table.empty())
            return false;
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            if (m_table[i] == key)
                return true;
            if (m_table[i] == 0)
                return false;
        }
    }

    // Whether the key was new.
    bool insert(std::uint64_t key)
    {
        key = key == 0 ? 1 : key;
        if (4 * (m_count + 1) > 3 * m_table.size())
            grow();
        if (!place(m_table, key))
            return false;
        ++m_count;
        return true;
    }

private:
    static bool place(std::vector<std::uint64_t> &table, std::uint64_t key)
    {
        const std::size_t mask = table.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            if (table[i] == key)
                return false;
            if (table[i] == 0) {
                table[i] = key;
                return true;
            }
        }
    }

    void grow()
    {
        std::vector<std::uint64_t> larger(std::max<std::size_t>(1024, 2 * m_table.size()), 0);
        for (const std::uint64_t key : m_table) {
            if (key != 0)
                place(larger, key);
        }
        m_table = std::move(larger);
    }

    std::vector<std::uint64_t> m_table;
    std::size_t m_count = 0;
};

} // namespace solver
