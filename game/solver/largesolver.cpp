// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/largesolver.h"

#include "game/solvability.h"
#include "game/solver/beamreduction.h"
#include "game/solver/boardkeys.h"
#include "game/solver/manhattanbound.h"
#include "game/solver/solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>
#include <span>

namespace solver {

namespace {

// The side the rounds shrink the free part to, which the optimal solver then ends.
constexpr int LastSide = 4;
constexpr int MaxSide = grid::SquareGrid::MaxSide;
// Lines longer than this are brought home in two stages.
constexpr int SplitLength = 5;
// Weights in tenths: the line's own tiles, the others.
struct Weighting {
    int line;
    int other;
};
// The early rounds, by side: the others weighed more are dragged further home, which
// shortens the later rounds, but each stage's search grows; on 100 deals a side these
// give the shortest solutions that stay within a hint's time (the larger sides have more
// rounds, so less time each; {20, 10} is shorter still on 6 x 6 but took a second on a deal).
constexpr Weighting roundWeighting(int side)
{
    return side <= 9 ? Weighting{25, 10} : Weighting{30, 10};
}
// The last round, on a 5 x 5, takes a few milliseconds, and the 4 x 4 left after it is
// solved shortest: so it is tried under several weightings and in both orders, and the
// one whose whole length (the corner's included) is least is kept. On Korf and Felner's
// fifty boards one weighting gives 6,237 moves in all, these five 6,021 (the shortest
// 5,039) in 0.08 s a board; more cost twice the time for a few moves. A 10 x 10 board's
// early rounds leave room for the first two within a hint's quarter second.
constexpr std::array<Weighting, 5> LastWeightings = {
    {{20, 10}, {30, 5}, {15, 5}, {20, 6}, {40, 20}}};
constexpr int LargestWithEveryWeighting = 9;
// The round's last tiles, searched jointly (see solveRound): the round's tiles weighed
// this much, greedy enough to end within a stage's budget on most rounds; on the sides
// below this it shortened nothing measurable, so they are spared its time.
constexpr Weighting JointWeighting = {60, 10};
constexpr int SmallestWithJointRound = 9;
// Each retry of a stage multiplies its line's weight by this, in tenths.
constexpr int Escalation = 15;
// Boards a stage may keep before it starts again with its line weighed more.
constexpr std::size_t NodeBudget = 60000;
constexpr int CancelCheckInterval = 1024;

// A board's key is the exclusive or of its target tiles' and its gap's alone: boards that
// differ only in the other tiles count as one, since the stage's goal does not tell them
// apart, and the search would otherwise wander among their countless arrangements on a
// plateau of nearly equal bounds.

// One stage: the free part is the rows from top and the columns from left down; the goal
// is every target tile home.
struct Stage {
    int top = 0;
    int left = 0;
    std::vector<bool> target; // by tile
    int targetWeight = 10;
    int otherWeight = 10;
};

enum class Outcome { Solved, OverBudget, Cancelled };

class StageSearch {
public:
    StageSearch(const grid::SquareGrid &grid, const Stage &stage, const std::atomic<bool> *cancel)
        : m_grid(grid)
        , m_stage(stage)
        , m_cancel(cancel)
        , m_cellCount(std::size_t(grid.cellCount()))
    {}

    Outcome run(std::vector<std::int8_t> &cells, std::vector<int> &clicks, std::uint64_t &nodes)
    {
        addRoot(cells);
        if (m_nodes.front().targetDistance == 0)
            return Outcome::Solved;
        std::uint64_t expanded = 0;
        while (!m_open.empty()) {
            const Open best = m_open.top();
            m_open.pop();
            if (expanded++ % CancelCheckInterval == 0 && m_cancel && m_cancel->load())
                return Outcome::Cancelled;
            if (m_nodes.size() > NodeBudget)
                return Outcome::OverBudget;
            if (const auto goal = expand(best.node)) {
                nodes += m_nodes.size();
                finish(*goal, cells, clicks);
                return Outcome::Solved;
            }
        }
        return Outcome::OverBudget; // never: every stage has a solution
    }

private:
    struct Node {
        std::uint32_t parent;
        std::uint16_t g;
        std::int8_t gap;
        std::int8_t previousGap;
        int weighted;       // the bound in tenths of a move, weights applied
        int targetDistance; // the target tiles' distance: none left at the goal
    };
    struct Open {
        int f;
        int g;
        std::uint32_t node;
        // the queue's top is the least f, and of those the deepest
        bool operator<(const Open &o) const { return f != o.f ? f > o.f : g < o.g; }
    };

    std::span<std::int8_t> cellsOf(std::size_t node)
    {
        return {m_cells.data() + node * m_cellCount, m_cellCount};
    }

    bool inFree(int p) const
    {
        return m_grid.rowOf(p) >= m_stage.top && m_grid.columnOf(p) >= m_stage.left;
    }

    int weightOf(int tile) const
    {
        return m_stage.target[std::size_t(tile)] ? m_stage.targetWeight : m_stage.otherWeight;
    }

    void addRoot(const std::vector<std::int8_t> &cells)
    {
        Node root{0, 0, 0, -1, 0, 0};
        std::uint64_t key = 0;
        for (int p = 0; p < int(m_cellCount); ++p) {
            const int tile = cells[std::size_t(p)];
            if (tile == m_grid.gapTile()) {
                root.gap = std::int8_t(p);
                key ^= keyOf(tile, p);
                continue;
            }
            if (m_stage.target[std::size_t(tile)])
                key ^= keyOf(tile, p);
            const int distance = tileDistance(m_grid, tile, p);
            root.weighted += weightOf(tile) * distance;
            if (m_stage.target[std::size_t(tile)])
                root.targetDistance += distance;
        }
        m_nodes.push_back(root);
        m_cells.assign(cells.begin(), cells.end());
        m_seen.insert(key);
        m_keys.push_back(key);
        m_open.push({root.weighted, 0, 0});
    }

    // Adds the children of a node; the one that reaches the goal, if any.
    std::optional<std::uint32_t> expand(std::uint32_t index)
    {
        const Node node = m_nodes[index];
        const int gap = node.gap;
        for (const grid::Direction d : grid::Directions) {
            const auto from = m_grid.neighbour(gap, d);
            if (!from || !inFree(*from) || *from == node.previousGap)
                continue;
            const int tile = cellsOf(index)[std::size_t(*from)];
            std::uint64_t key =
                m_keys[index] ^ keyOf(m_grid.gapTile(), gap) ^ keyOf(m_grid.gapTile(), *from);
            if (m_stage.target[std::size_t(tile)])
                key ^= keyOf(tile, *from) ^ keyOf(tile, gap);
            if (!m_seen.insert(key))
                continue;
            const int change = tileDistance(m_grid, tile, gap) - tileDistance(m_grid, tile, *from);
            Node child{index,
                       std::uint16_t(node.g + 1),
                       std::int8_t(*from),
                       std::int8_t(gap),
                       node.weighted + weightOf(tile) * change,
                       node.targetDistance};
            if (m_stage.target[std::size_t(tile)])
                child.targetDistance += change;
            const auto childIndex = std::uint32_t(m_nodes.size());
            m_cells.resize(m_cells.size() + m_cellCount);
            std::copy_n(m_cells.begin() + std::ptrdiff_t(index * m_cellCount), m_cellCount,
                        m_cells.begin() + std::ptrdiff_t(childIndex * m_cellCount));
            const std::span<std::int8_t> cells = cellsOf(childIndex);
            std::swap(cells[std::size_t(gap)], cells[std::size_t(*from)]);
            m_nodes.push_back(child);
            m_keys.push_back(key);
            if (child.targetDistance == 0)
                return childIndex;
            m_open.push({10 * child.g + child.weighted, child.g, childIndex});
        }
        return std::nullopt;
    }

    // The path to the goal as clicks, appended; the cells become the goal's.
    void finish(std::uint32_t goal, std::vector<std::int8_t> &cells, std::vector<int> &clicks)
    {
        std::vector<int> path;
        for (std::uint32_t n = goal; n != 0; n = m_nodes[n].parent)
            path.push_back(m_nodes[n].gap); // the cell the tile slid from
        clicks.insert(clicks.end(), path.rbegin(), path.rend());
        const std::span<std::int8_t> end = cellsOf(goal);
        cells.assign(end.begin(), end.end());
    }

    const grid::SquareGrid &m_grid;
    const Stage &m_stage;
    const std::atomic<bool> *m_cancel;
    std::size_t m_cellCount;
    std::vector<Node> m_nodes;
    std::vector<std::int8_t> m_cells; // each node's board, one after the other
    std::vector<std::uint64_t> m_keys;
    KeySet m_seen;
    std::priority_queue<Open> m_open;
};

// The stage that brings home the free part's top row and left column together.
Stage roundStage(const grid::SquareGrid &grid, int corner, Weighting weighting)
{
    Stage s{corner, corner, std::vector<bool>(std::size_t(grid.cellCount()), false), weighting.line,
            weighting.other};
    for (int k = corner; k < grid.side(); ++k) {
        s.target[std::size_t(grid.at(corner, k))] = true;
        s.target[std::size_t(grid.at(k, corner))] = true;
    }
    return s;
}

// The stage that brings home the free part's top row (or its left column), or the first
// count tiles of it.
Stage lineStage(const grid::SquareGrid &grid, int top, int left, bool row, Weighting weighting,
                int count = MaxSide)
{
    Stage s{top, left, std::vector<bool>(std::size_t(grid.cellCount()), false), weighting.line,
            weighting.other};
    const int first = row ? left : top;
    for (int k = first; k < std::min(grid.side(), first + count); ++k)
        s.target[std::size_t(row ? grid.at(top, k) : grid.at(k, left))] = true;
    return s;
}

// A stage's clicks, appended, its weights raised until it fits its budget; false once
// cancelled.
bool solveStage(const grid::SquareGrid &grid, Stage stage, std::vector<std::int8_t> &cells,
                LargeSolution &solution, const std::atomic<bool> *cancel)
{
    for (;;) {
        StageSearch search(grid, stage, cancel);
        const Outcome outcome = search.run(cells, solution.clicks, solution.nodes);
        if (outcome != Outcome::OverBudget)
            return outcome == Outcome::Solved;
        stage.targetWeight = stage.targetWeight * Escalation / 10;
    }
}

// A line brought home: on a long line its first half first, which keeps each search
// small (a stage's boards grow steeply with its tiles).
bool solveLine(const grid::SquareGrid &grid, int top, int left, bool row, Weighting weighting,
               std::vector<std::int8_t> &cells, LargeSolution &solution,
               const std::atomic<bool> *cancel)
{
    const int length = grid.side() - (row ? left : top);
    if (length > SplitLength &&
        !solveStage(grid, lineStage(grid, top, left, row, weighting, length / 2), cells, solution,
                    cancel))
        return false;
    return solveStage(grid, lineStage(grid, top, left, row, weighting), cells, solution, cancel);
}

// One round, its row or its column first: the free part's top row and left column home.
bool solveRoundInOrder(const grid::SquareGrid &grid, int corner, bool rowFirst, Weighting weighting,
                       std::vector<std::int8_t> &cells, LargeSolution &solution,
                       const std::atomic<bool> *cancel)
{
    return solveLine(grid, corner, corner, rowFirst, weighting, cells, solution, cancel) &&
           solveLine(grid, corner + (rowFirst ? 1 : 0), corner + (rowFirst ? 0 : 1), !rowFirst,
                     weighting, cells, solution, cancel);
}

// The round's row and column brought home by one search, its tiles weighed heavily; the
// cells and solution are left as they were if it does not fit a stage's budget.
Outcome solveRoundJointly(const grid::SquareGrid &grid, int corner, std::vector<std::int8_t> &cells,
                          LargeSolution &solution, const std::atomic<bool> *cancel)
{
    const Stage stage = roundStage(grid, corner, JointWeighting); // the search keeps a reference
    StageSearch search(grid, stage, cancel);
    return search.run(cells, solution.clicks, solution.nodes);
}

// One round by the way that takes fewest moves: row first, column first, or both lines
// jointly. A line's stage ends as soon as its own tiles are home, however that leaves the
// other line's, and the second stage must then work round the first's tiles; the joint
// search places the last tiles of both lines together, so that the slides that take a
// tile of the row past the corner can also bring one of the column home. Weighed as the
// line stages weigh their tiles, its twice as many tiles outgrew the budget on 29 % of
// the rounds and it was the shortest on 5 %; weighed 6 to the others' 1 it ends on 97 %
// (where it does not, it is left out rather than tried again) and is the shortest on
// 14 % (30 deals of each side 6 to 10). On 100 deals a side it shortened 9 x 9 and
// 10 x 10 by 0.4 and 0.6 % for 5 to 15 ms a solve, 6 x 6 to 8 x 8 by 0.1 % or nothing
// (so they go without it): the round's beam has placed most of its tiles already. Other
// weights for it (4.5, 8 or 10 to 1, 6 to 0.5 or 2), a larger budget, the same search on
// the last round, a second weighting of the line stages and choosing by the rest's
// distance too did no better; the excess over the bound is mostly in the beam's own moves.
bool solveRound(const grid::SquareGrid &grid, int corner, Weighting weighting,
                std::vector<std::int8_t> &cells, LargeSolution &solution,
                const std::atomic<bool> *cancel)
{
    std::optional<std::pair<LargeSolution, std::vector<std::int8_t>>> best;
    const auto keepShorter = [&](LargeSolution &&tried, std::vector<std::int8_t> &&after) {
        solution.nodes += tried.nodes;
        if (!best || tried.clicks.size() < best->first.clicks.size())
            best.emplace(std::move(tried), std::move(after));
    };
    for (const bool rowFirst : {true, false}) {
        LargeSolution tried{{}, 0};
        std::vector<std::int8_t> after = cells;
        if (!solveRoundInOrder(grid, corner, rowFirst, weighting, after, tried, cancel))
            return false;
        keepShorter(std::move(tried), std::move(after));
    }
    if (grid.side() >= SmallestWithJointRound) {
        LargeSolution joint{{}, 0};
        std::vector<std::int8_t> after = cells;
        const Outcome outcome = solveRoundJointly(grid, corner, after, joint, cancel);
        if (outcome == Outcome::Cancelled)
            return false;
        if (outcome == Outcome::Solved)
            keepShorter(std::move(joint), std::move(after));
    }
    solution.clicks.insert(solution.clicks.end(), best->first.clicks.begin(),
                           best->first.clicks.end());
    cells = best->second;
    return true;
}

// Every round but the last: the beam first, then the round's stages for the tiles it left.
bool solveEarlyRounds(const grid::SquareGrid &grid, std::vector<std::int8_t> &cells,
                      LargeSolution &solution, const std::atomic<bool> *cancel)
{
    for (int corner = 0; corner < grid.side() - LastSide - 1; ++corner) {
        const auto beam = beamRound(grid, corner, cells, cancel);
        if (!beam)
            return false;
        solution.clicks.insert(solution.clicks.end(), beam->clicks.begin(), beam->clicks.end());
        solution.nodes += beam->boards;
        if (!solveRound(grid, corner, roundWeighting(grid.side()), cells, solution, cancel))
            return false;
    }
    return true;
}

// The free 4 x 4 in the bottom-right corner as a board of its own, tiles renumbered.
board::Board lastCorner(const grid::SquareGrid &grid, const std::vector<std::int8_t> &cells)
{
    board::Board corner;
    const int top = grid.side() - LastSide;
    for (int p = 0; p < corner.grid().cellCount(); ++p) {
        const int tile = cells[std::size_t(
            grid.at(top + corner.grid().rowOf(p), top + corner.grid().columnOf(p)))];
        corner[std::size_t(p)] =
            std::int16_t(corner.grid().at(grid.rowOf(tile) - top, grid.columnOf(tile) - top));
    }
    return corner;
}

// A shorter way between two boards of a solution, found by depth-first search bounded by
// the tiles' distance to where the later board has them. The stages' paths each end
// where their goal is met, not where the next stage would have them, so a short window
// of the joined solution often has a shorter way through (a move and its reverse, a tile
// taken round a loop).
class Shortcut {
public:
    Shortcut(const grid::SquareGrid &grid, std::vector<std::int8_t> cells,
             const std::vector<std::int8_t> &target)
        : m_grid(grid)
        , m_cells(std::move(cells))
        , m_targetRow(std::size_t(grid.cellCount()))
        , m_targetColumn(std::size_t(grid.cellCount()))
    {
        for (int p = 0; p < grid.cellCount(); ++p) {
            m_targetRow[std::size_t(target[std::size_t(p)])] = std::int8_t(grid.rowOf(p));
            m_targetColumn[std::size_t(target[std::size_t(p)])] = std::int8_t(grid.columnOf(p));
        }
    }

    // The distance of every tile but the gap to its place in the target.
    int distance() const
    {
        int h = 0;
        for (int p = 0; p < m_grid.cellCount(); ++p)
            if (m_cells[std::size_t(p)] != m_grid.gapTile())
                h += distanceOf(m_cells[std::size_t(p)], p);
        return h;
    }

    // A way of at most bound moves from gap, or nothing once budget boards are tried.
    std::optional<std::vector<int>> find(int gap, int bound, int budget)
    {
        m_budget = budget;
        m_path.clear();
        if (search(gap, -1, 0, distance(), bound))
            return m_path;
        return std::nullopt;
    }

    int used(int budget) const { return budget - std::max(m_budget, 0); }

private:
    int distanceOf(int tile, int p) const
    {
        return std::abs(m_grid.rowOf(p) - m_targetRow[std::size_t(tile)]) +
               std::abs(m_grid.columnOf(p) - m_targetColumn[std::size_t(tile)]);
    }

    bool search(int gap, int previousGap, int g, int h, int bound)
    {
        if (h == 0)
            return true; // every tile in place, so the gap too
        if (g + h > bound || --m_budget < 0)
            return false;
        for (const grid::Direction d : grid::Directions) {
            const auto from = m_grid.neighbour(gap, d);
            if (!from || *from == previousGap)
                continue;
            const int tile = m_cells[std::size_t(*from)];
            const int change = distanceOf(tile, gap) - distanceOf(tile, *from);
            std::swap(m_cells[std::size_t(gap)], m_cells[std::size_t(*from)]);
            m_path.push_back(*from);
            if (search(*from, gap, g + 1, h + change, bound))
                return true;
            m_path.pop_back();
            std::swap(m_cells[std::size_t(gap)], m_cells[std::size_t(*from)]);
        }
        return false;
    }

    const grid::SquareGrid &m_grid;
    std::vector<std::int8_t> m_cells;
    std::vector<std::int8_t> m_targetRow; // by tile
    std::vector<std::int8_t> m_targetColumn;
    std::vector<int> m_path;
    int m_budget = 0;
};

// Boards a window's search may try, and windows of this many moves.
constexpr int ShortcutBudget = 6000;
constexpr std::array<int, 3> ShortcutWindows = {12, 24, 32};
constexpr int WindowsBetweenCancelChecks = 16;

int gapOf(const grid::SquareGrid &grid, const std::vector<std::int8_t> &cells)
{
    return int(std::find(cells.begin(), cells.end(), grid.gapTile()) - cells.begin());
}

// The solution without any move straight after which its reverse comes: the two leave
// the board as it was. Taking a pair out can bring two more together, so a stack.
void dropReversals(int startGap, std::vector<int> &clicks)
{
    std::vector<int> kept;
    kept.reserve(clicks.size());
    for (const int click : clicks) {
        const int gapBefore = kept.size() < 2 ? startGap : kept[kept.size() - 2];
        if (!kept.empty() && click == gapBefore)
            kept.pop_back();
        else
            kept.push_back(click);
    }
    clicks = std::move(kept);
}

// The solution with every window of the given length that has a shorter way replaced by
// it. Each replacement shortens the solution, so the pass ends; after one it steps back
// half a window, where the new way may join with the moves before it.
bool shortenWindows(const grid::SquareGrid &grid, const std::vector<std::int8_t> &start, int window,
                    std::vector<int> &clicks, std::uint64_t &nodes, const std::atomic<bool> *cancel)
{
    std::vector<std::int8_t> cells = start;
    const int startGap = gapOf(grid, start);
    const auto gapBefore = [&](std::size_t i) { return i == 0 ? startGap : clicks[i - 1]; };
    std::size_t i = 0;
    for (int tried = 0; i + 2 <= clicks.size(); ++tried) {
        if (tried % WindowsBetweenCancelChecks == 0 && cancel && cancel->load())
            return false;
        const std::size_t length = std::min(std::size_t(window), clicks.size() - i);
        std::vector<std::int8_t> target = cells;
        for (std::size_t k = i; k < i + length; ++k)
            std::swap(target[std::size_t(gapBefore(k))], target[std::size_t(clicks[k])]);
        Shortcut shortcut(grid, cells, target);
        const auto way = shortcut.find(gapBefore(i), int(length) - 2, ShortcutBudget);
        nodes += std::uint64_t(shortcut.used(ShortcutBudget));
        if (way) {
            clicks.erase(clicks.begin() + std::ptrdiff_t(i),
                         clicks.begin() + std::ptrdiff_t(i + length));
            clicks.insert(clicks.begin() + std::ptrdiff_t(i), way->begin(), way->end());
            for (std::size_t back = 0; back < std::size_t(window / 2) && i > 0; ++back) {
                --i;
                std::swap(cells[std::size_t(gapBefore(i))], cells[std::size_t(clicks[i])]);
            }
            continue;
        }
        std::swap(cells[std::size_t(gapBefore(i))], cells[std::size_t(clicks[i])]);
        ++i;
    }
    return true;
}

} // namespace

bool largeSolverHandles(const board::Board &board)
{
    return board.grid().side() > LastSide;
}

std::optional<LargeSolution> reduceToCorner(const board::Board &board,
                                            const std::atomic<bool> *cancel)
{
    if (!largeSolverHandles(board) || !game::isSolvable(board))
        return std::nullopt;
    std::vector<std::int8_t> cells(board.begin(), board.end());
    LargeSolution solution;
    const grid::SquareGrid &grid = board.grid();
    if (!solveEarlyRounds(grid, cells, solution, cancel) ||
        !solveRound(grid, grid.side() - LastSide - 1, LastWeightings.front(), cells, solution,
                    cancel))
        return std::nullopt;
    return solution;
}

std::optional<LargeSolution> solveLarge(const board::Board &board, const Solver &lastCorner4,
                                        const std::atomic<bool> *cancel)
{
    if (!largeSolverHandles(board) || !game::isSolvable(board))
        return std::nullopt;
    std::vector<std::int8_t> cells(board.begin(), board.end());
    LargeSolution solution;
    const grid::SquareGrid &grid = board.grid();
    if (!solveEarlyRounds(grid, cells, solution, cancel))
        return std::nullopt;
    std::optional<LargeSolution> best;
    const int top = grid.side() - LastSide;
    const std::size_t weightings =
        grid.side() <= LargestWithEveryWeighting ? LastWeightings.size() : 2;
    for (std::size_t w = 0; w < weightings; ++w) {
        const Weighting weighting = LastWeightings[w];
        for (const bool rowFirst : {true, false}) {
            LargeSolution tried{{}, 0};
            std::vector<std::int8_t> after = cells;
            if (!solveRoundInOrder(grid, top - 1, rowFirst, weighting, after, tried, cancel))
                return std::nullopt;
            const auto last = lastCorner4.solve(lastCorner(grid, after), cancel);
            if (!last)
                return std::nullopt;
            for (const int p : last->clicks)
                tried.clicks.push_back(
                    grid.at(top + grid::Standard.rowOf(p), top + grid::Standard.columnOf(p)));
            solution.nodes += tried.nodes + last->nodes;
            if (!best || tried.clicks.size() < best->clicks.size())
                best = std::move(tried);
        }
    }
    solution.clicks.insert(solution.clicks.end(), best->clicks.begin(), best->clicks.end());
    const std::vector<std::int8_t> start(board.begin(), board.end());
    dropReversals(gapOf(grid, start), solution.clicks);
    for (const int window : ShortcutWindows) {
        if (!shortenWindows(grid, start, window, solution.clicks, solution.nodes, cancel))
            return std::nullopt;
    }
    dropReversals(gapOf(grid, start), solution.clicks);
    return solution;
}

} // namespace solver
