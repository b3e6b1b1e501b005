// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The 4 x 4 board: positions 0..15 row-major from the top-left cell, tiles 0..15.
// Tile t's home is position t; tile 15 plays the gap.
namespace board {

inline constexpr int CellCount = 16;
inline constexpr int Columns = 4;
inline constexpr std::int16_t GapTile = 15;

// The tile standing at each position; a permutation of 0..15 once set up.
using Board = std::array<std::int16_t, CellCount>;

enum class Direction { Left, Right, Up, Down };

Board homeOrder();
bool isSolved(const Board &board);

// The slide that moves the tile at position p into a neighbouring gap, or nothing
// when no neighbour inside the board holds the gap (rows never wrap).
std::optional<Direction> slideTowardsGap(const Board &board, int p);

// The position a tile at p reaches when it slides in direction d.
int target(int p, Direction d);

// The board after a click on each of these positions in turn, or nothing when a click
// finds no tile beside the gap.
std::optional<Board> afterClicks(Board board, std::span<const int> clicks);

// The position of the tile that slides into the gap when it moves in direction d (for
// Up, the tile below the gap), or nothing when the gap has no tile on that side.
std::optional<int> tileSlidingIntoGap(const Board &board, Direction d);

// The cell as a player reads it: "row 2, column 1" for position 4.
int rowOf(int p);
int columnOf(int p);

} // namespace board
