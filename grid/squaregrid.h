// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <vector>

// The geometry of a square board, and nothing else: which cells there are, where each
// lies and which touch. Every layer asks it rather than counting cells itself, so that a
// board of another side changes only the value it is handed.
namespace grid {

// The way a tile slides: Up moves it to the cell above.
enum class Direction { Left, Right, Up, Down };
// Every direction: a cell has at most this many neighbours.
inline constexpr std::array<Direction, 4> Directions = {Direction::Left, Direction::Right,
                                                        Direction::Up, Direction::Down};

// The way back: a slide in direction d is undone by one in opposite(d).
constexpr Direction opposite(Direction d)
{
    switch (d) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        break;
    }
    return Direction::Up;
}

// A square board of side n: positions 0..n*n-1 row-major from the top-left cell, rows and
// columns counted from 0. Tile t is home on position t, and the last tile plays the gap,
// so a solved board has the gap in the bottom-right corner.
class SquareGrid {
public:
    // The sides a board may have: below three a board has no puzzle to speak of, and ten
    // keeps every number a tile shows (the gap shows none) to two digits.
    static constexpr int MinSide = 3;
    static constexpr int MaxSide = 10;

    static constexpr bool isSide(int side) { return side >= MinSide && side <= MaxSide; }

    constexpr explicit SquareGrid(int side)
        : m_side(side)
    {
        assert(isSide(side));
    }

    constexpr int side() const { return m_side; }
    constexpr int cellCount() const { return m_side * m_side; }
    constexpr std::int16_t gapTile() const { return static_cast<std::int16_t>(cellCount() - 1); }

    constexpr bool contains(int p) const { return p >= 0 && p < cellCount(); }
    constexpr bool contains(int row, int column) const
    {
        return row >= 0 && row < m_side && column >= 0 && column < m_side;
    }
    constexpr int rowOf(int p) const { return p / m_side; }
    constexpr int columnOf(int p) const { return p % m_side; }
    constexpr int at(int row, int column) const { return row * m_side + column; }

    // The cell beside p in direction d, or nothing at the board's edge: rows never wrap.
    constexpr std::optional<int> neighbour(int p, Direction d) const
    {
        int row = rowOf(p);
        int column = columnOf(p);
        switch (d) {
        case Direction::Left:
            --column;
            break;
        case Direction::Right:
            ++column;
            break;
        case Direction::Up:
            --row;
            break;
        case Direction::Down:
            ++row;
            break;
        }
        if (!contains(p) || !contains(row, column))
            return std::nullopt;
        return at(row, column);
    }

    // The tile on each position of a solved board.
    std::vector<std::int16_t> homeOrder() const;

    constexpr bool operator==(const SquareGrid &) const = default;

private:
    int m_side;
};

// The board the game plays: fifteen tiles and the gap.
inline constexpr SquareGrid Standard{4};

} // namespace grid
