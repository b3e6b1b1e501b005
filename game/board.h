// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// A board: the tile standing on each position of its grid (see grid::SquareGrid for the
// numbering, the homes and the gap).
namespace board {

using Direction = grid::Direction;

// The tile at each position of a square grid; a permutation of 0..n*n-1 once set up.
class Board {
public:
    // The standard board with every tile home.
    Board();
    // This grid with every tile home.
    explicit Board(grid::SquareGrid grid);
    // These tiles, row by row, on the grid they fill: their count must be the cell count
    // of a grid (nine, sixteen, ... one hundred).
    Board(std::initializer_list<std::int16_t> tiles);

    const grid::SquareGrid &grid() const { return m_grid; }

    std::size_t size() const { return m_cells.size(); }
    std::int16_t &operator[](std::size_t p) { return m_cells[p]; }
    const std::int16_t &operator[](std::size_t p) const { return m_cells[p]; }
    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }
    std::span<const std::int16_t> cells() const { return m_cells; }

    bool operator==(const Board &) const = default;

private:
    grid::SquareGrid m_grid;
    std::vector<std::int16_t> m_cells;
};

Board homeOrder(grid::SquareGrid grid = grid::Standard);
bool isSolved(const Board &board);

// The slide that moves the tile at position p into a neighbouring gap, or nothing
// when no neighbour inside the board holds the gap (rows never wrap).
std::optional<Direction> slideTowardsGap(const Board &board, int p);

// The board after a click on each of these positions in turn, or nothing when a click
// finds no tile beside the gap.
std::optional<Board> afterClicks(Board board, std::span<const int> clicks);

// The position of the tile that slides into the gap when it moves in direction d (for
// Up, the tile below the gap), or nothing when the gap has no tile on that side.
std::optional<int> tileSlidingIntoGap(const Board &board, Direction d);

} // namespace board
