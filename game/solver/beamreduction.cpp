// SPDX-License-Identifier: GPL-3.0-or-later
//
// A round of the staged search brings home the free part's top row and left column. Its
// line stages (largesolver.cpp) push those few tiles home one stretch at a time, and a
// tile pushed by a gap that circles it costs three to five moves a cell, while the bound
// counts one: on 10 x 10 the rounds alone took over twice the bound. Shorter solutions
// move nearly every slide some tile nearer home. So a round begins with a beam search
// over whole boards: at each depth, of the children of the boards kept, the ones with the
// least score are kept, a fixed number of them (the beam's width), boards seen before
// left out. The score is every free tile's distance and linear conflicts (manhattanbound.h),
// the round's own tiles' distance counted twice, and the gap's distance to the nearest of
// the round's tiles away from home: so the round's tiles come home first, and every slide
// that takes them there drags the rest home as well.
//
// A beam cannot climb: the last tiles of a line need slides that take placed tiles out of
// the way and back, which no board of lower score lies along, and the beam then wanders.
// So it keeps the board it reached that promised least (its depth plus twice its score),
// stops forty depths after the last such improvement, and hands that board to the line
// stages, which finish the round in a few dozen moves from it. Each depth costs the width
// times three children, each a copy of the board and a few additions (a conflict count
// only when a tile enters or leaves its home line), so the width shrinks as the side
// grows to keep a whole solve within a hint's quarter second. On 100 deals of each side
// the beam took 6 x 6 to 10 x 10 from 1.76-2.11 to 1.58-1.88 times the bound. Without
// the gap's term the solutions were 2 to 4 % longer, with the round's tiles counted four
// times rather than twice 2 to 4 % longer, and with half the widths below 2 to 3 % longer
// in half the time.
#include "game/solver/beamreduction.h"

#include "game/solver/boardkeys.h"
#include "game/solver/manhattanbound.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <span>

namespace solver {

namespace {

// Boards kept at each depth, by side.
constexpr int widthOf(int side)
{
    return side <= 6 ? 2000 : side == 7 ? 1500 : side == 8 ? 1000 : side == 9 ? 600 : 400;
}
// The score in tenths of a move: every tile's distance and conflicts, the round's tiles'
// distance again, the gap's distance to the nearest of them away from home.
constexpr int RoundTileWeight = 10;
constexpr int GapWeight = 10;
// A board promises its depth plus this many tenths of its score in moves.
constexpr int Hope = 20;
// Depths the beam goes on without a board that promises less.
constexpr int Patience = 40;

// Four bytes, as a beam keeps millions: a width is far below 2^24, a cell below 2^8.
struct Step {
    std::uint32_t parent : 24; // the board's index at the depth before
    std::uint32_t click : 8;
};

struct Candidate {
    int score;
    std::uint32_t parent;
    std::int8_t from;
    int total; // distances and conflicts, in moves
    int round; // the round's tiles' distance
    std::uint64_t key;
};

class Beam {
public:
    Beam(const grid::SquareGrid &grid, int corner)
        : m_grid(grid)
        , m_cellCount(std::size_t(grid.cellCount()))
        , m_corner(corner)
        , m_width(std::size_t(widthOf(grid.side())))
        , m_roundTile(m_cellCount, false)
    {
        for (int p = 0; p < grid.cellCount(); ++p) {
            m_rowOf.push_back(std::int8_t(grid.rowOf(p)));
            m_columnOf.push_back(std::int8_t(grid.columnOf(p)));
        }
        for (int t = 0; t < grid.cellCount(); ++t)
            m_roundTile[std::size_t(t)] =
                t != grid.gapTile() && (grid.rowOf(t) == corner || grid.columnOf(t) == corner);
    }

    std::optional<BeamRound> run(std::vector<std::int8_t> &cells, const std::atomic<bool> *cancel)
    {
        addRoot(cells);
        while (!m_gaps.empty() && int(m_steps.size()) - m_best.depth <= Patience) {
            if (cancel && cancel->load())
                return std::nullopt;
            if (advance())
                break;
        }
        return BeamRound{bestPath(cells), m_boards};
    }

private:
    struct Best {
        int promise;
        int depth;
        std::uint32_t index;
    };

    std::span<std::int8_t> cellsOf(std::size_t i)
    {
        return {m_cells.data() + i * m_cellCount, m_cellCount};
    }

    int score(int total, int round, int reach) const
    {
        return 10 * total + RoundTileWeight * round + GapWeight * reach;
    }

    void addRoot(const std::vector<std::int8_t> &cells)
    {
        int total = 0;
        int round = 0;
        std::uint64_t key = 0;
        int gap = 0;
        for (int p = 0; p < int(m_cellCount); ++p) {
            const int tile = cells[std::size_t(p)];
            if (tile == m_grid.gapTile()) {
                gap = p;
                continue;
            }
            key ^= keyOf(tile, p);
            const int distance = tileDistance(m_grid, tile, p);
            total += distance;
            round += m_roundTile[std::size_t(tile)] ? distance : 0;
        }
        for (int line = 0; line < m_grid.side(); ++line)
            total += rowConflicts(m_grid, cells, line) + columnConflicts(m_grid, cells, line);
        m_cells = cells;
        m_gaps = {gap};
        m_previousGaps = {-1};
        m_totals = {total};
        m_rounds = {round};
        m_keys = {key};
        m_seen.insert(key);
        m_best = {Hope * score(total, round, round > 0 ? nearestRoundTile(cells, gap) : 0), 0, 0};
    }

    // The conflicts' change when the tile at from slides into the gap: only the line the
    // tile enters or leaves can change, and only if that line is the tile's home line
    // (the order of the tiles along the line it stays in is unchanged).
    int conflictChange(std::span<std::int8_t> cells, int gap, int from) const
    {
        const int tile = cells[std::size_t(from)];
        const bool acrossRows = rowOf(gap) != rowOf(from);
        const int home = acrossRows ? rowOf(tile) : columnOf(tile);
        const int left = acrossRows ? rowOf(from) : columnOf(from);
        const int entered = acrossRows ? rowOf(gap) : columnOf(gap);
        if (home != left && home != entered)
            return 0;
        const auto conflicts = [&] {
            return acrossRows ? rowConflicts(m_grid, cells, home)
                              : columnConflicts(m_grid, cells, home);
        };
        const int before = conflicts();
        std::swap(cells[std::size_t(gap)], cells[std::size_t(from)]);
        const int after = conflicts();
        std::swap(cells[std::size_t(gap)], cells[std::size_t(from)]);
        return after - before;
    }

    // The distance from the gap, on cell gap, to the nearest round tile away from home,
    // less the one slide that moves it: the cells at each distance in turn, nearest first,
    // since most boards have one within a few cells.
    int nearestRoundTile(std::span<const std::int8_t> cells, int gap) const
    {
        const int row = rowOf(gap);
        const int column = columnOf(gap);
        const auto awayFromHome = [&](int r, int c) {
            if (r < m_corner || c < m_corner || r >= m_grid.side() || c >= m_grid.side())
                return false;
            const int p = m_grid.at(r, c);
            const int tile = cells[std::size_t(p)];
            return tile != p && m_roundTile[std::size_t(tile)];
        };
        for (int distance = 1; distance < 2 * m_grid.side(); ++distance) {
            for (int dr = -distance; dr <= distance; ++dr) {
                const int dc = distance - std::abs(dr);
                if (awayFromHome(row + dr, column + dc) ||
                    (dc != 0 && awayFromHome(row + dr, column - dc)))
                    return distance - 1;
            }
        }
        return 0; // none away from home: the round is done
    }

    // The grid's arithmetic, looked up: it divides by the side, and the beam asks it a
    // dozen times for each of millions of children.
    int rowOf(int p) const { return m_rowOf[std::size_t(p)]; }
    int columnOf(int p) const { return m_columnOf[std::size_t(p)]; }
    int distance(int tile, int p) const
    {
        return std::abs(rowOf(tile) - rowOf(p)) + std::abs(columnOf(tile) - columnOf(p));
    }

    bool inFree(int p) const { return rowOf(p) >= m_corner && columnOf(p) >= m_corner; }

    // The children of the boards kept, unseen ones only.
    void addCandidates()
    {
        m_candidates.clear();
        for (std::uint32_t i = 0; i < m_gaps.size(); ++i) {
            const int gap = m_gaps[i];
            const std::span<std::int8_t> cells = cellsOf(i);
            for (const grid::Direction d : grid::Directions) {
                const auto from = m_grid.neighbour(gap, d);
                if (!from || *from == m_previousGaps[i] || !inFree(*from))
                    continue;
                const int tile = cells[std::size_t(*from)];
                const std::uint64_t key = m_keys[i] ^ keyOf(tile, *from) ^ keyOf(tile, gap);
                if (m_seen.contains(key))
                    continue;
                const int change = distance(tile, gap) - distance(tile, *from);
                const int total = m_totals[i] + change + conflictChange(cells, gap, *from);
                const int round = m_rounds[i] + (m_roundTile[std::size_t(tile)] ? change : 0);
                std::swap(cells[std::size_t(gap)], cells[std::size_t(*from)]);
                const int reach = round > 0 ? nearestRoundTile(cells, *from) : 0;
                std::swap(cells[std::size_t(gap)], cells[std::size_t(*from)]);
                m_candidates.push_back(
                    {score(total, round, reach), i, std::int8_t(*from), total, round, key});
            }
        }
        m_boards += m_candidates.size();
    }

    // One depth further; whether a board with every round tile home was reached.
    bool advance()
    {
        addCandidates();
        const std::size_t kept = std::min(m_candidates.size(), m_width);
        std::nth_element(m_candidates.begin(), m_candidates.begin() + std::ptrdiff_t(kept),
                         m_candidates.end(),
                         [](const Candidate &a, const Candidate &b) { return a.score < b.score; });
        m_candidates.resize(kept);
        std::vector<std::int8_t> cells;
        cells.reserve(kept * m_cellCount);
        std::vector<int> gaps, previousGaps, totals, rounds;
        std::vector<std::uint64_t> keys;
        std::vector<Step> steps;
        const int depth = int(m_steps.size()) + 1;
        bool roundHome = false;
        for (const Candidate &c : m_candidates) {
            if (!m_seen.insert(c.key))
                continue; // a child of two boards kept
            const auto index = std::uint32_t(gaps.size());
            const std::span<std::int8_t> parent = cellsOf(c.parent);
            cells.insert(cells.end(), parent.begin(), parent.end());
            const int gap = m_gaps[c.parent];
            std::swap(cells[index * m_cellCount + std::size_t(gap)],
                      cells[index * m_cellCount + std::size_t(c.from)]);
            const int promise = 10 * 10 * depth + Hope * c.score;
            if (!roundHome && (c.round == 0 || promise < m_best.promise))
                m_best = {promise, depth, index};
            roundHome = roundHome || c.round == 0;
            gaps.push_back(c.from);
            previousGaps.push_back(gap);
            totals.push_back(c.total);
            rounds.push_back(c.round);
            keys.push_back(c.key);
            steps.push_back({c.parent, std::uint32_t(c.from)});
        }
        m_cells = std::move(cells);
        m_gaps = std::move(gaps);
        m_previousGaps = std::move(previousGaps);
        m_totals = std::move(totals);
        m_rounds = std::move(rounds);
        m_keys = std::move(keys);
        m_steps.push_back(std::move(steps));
        return roundHome;
    }

    // The clicks to the best board, which the cells become.
    std::vector<int> bestPath(std::vector<std::int8_t> &cells) const
    {
        std::vector<int> clicks(std::size_t(m_best.depth));
        std::uint32_t at = m_best.index;
        for (std::size_t depth = clicks.size(); depth-- > 0;) {
            clicks[depth] = int(m_steps[depth][at].click);
            at = m_steps[depth][at].parent;
        }
        int gap = int(std::find(cells.begin(), cells.end(), m_grid.gapTile()) - cells.begin());
        for (const int click : clicks) {
            std::swap(cells[std::size_t(gap)], cells[std::size_t(click)]);
            gap = click;
        }
        return clicks;
    }

    const grid::SquareGrid &m_grid;
    std::size_t m_cellCount;
    int m_corner;
    std::size_t m_width;
    std::vector<bool> m_roundTile;                // by tile
    std::vector<std::int8_t> m_rowOf, m_columnOf; // by cell
    // the boards kept at the last depth, each board's cells one after the other
    std::vector<std::int8_t> m_cells;
    std::vector<int> m_gaps, m_previousGaps, m_totals, m_rounds;
    std::vector<std::uint64_t> m_keys;
    std::vector<std::vector<Step>> m_steps; // by depth, how each board kept was reached
    std::vector<Candidate> m_candidates;
    KeySet m_seen;
    Best m_best{};
    std::uint64_t m_boards = 0;
};

} // namespace

std::optional<BeamRound> beamRound(const grid::SquareGrid &grid, int corner,
                                   std::vector<std::int8_t> &cells, const std::atomic<bool> *cancel)
{
    return Beam(grid, corner).run(cells, cancel);
}

} // namespace solver
