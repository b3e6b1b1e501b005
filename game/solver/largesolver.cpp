// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/largesolver.h"

#include "game/solvability.h"
#include "game/solver/manhattanbound.h"
#include "game/solver/solver.h"

#include <algorithm>
#include <queue>
#include <span>
#include <unordered_set>

namespace solver {

namespace {

// The side the stages shrink the free part to, which is then solved whole.
constexpr int LastSide = 4;
constexpr int MaxSide = grid::SquareGrid::MaxSide;
// Lines longer than this are brought home in two stages.
constexpr int SplitLength = 5;
// Weights in tenths: the line's own tiles, the others. The last round, on a 5 x 5, is
// small enough to be searched more carefully, with the others weighed more: it has the
// most say in the length on a 5 x 5 board, and the larger boards take their time in
// the larger rounds.
constexpr int LineWeight = 30;
constexpr int OtherWeight = 5;
constexpr int LastLineWeight = 20;
constexpr int LastOtherWeight = 10;
// Each retry of a stage multiplies its weights by this, in tenths.
constexpr int Escalation = 15;
// Boards a stage may keep before it starts again with larger weights.
constexpr std::size_t NodeBudget = 60000;
constexpr int CancelCheckInterval = 1024;

// A key for a tile on a cell. A board's key is the exclusive or of its target tiles' and
// its gap's alone: boards that differ only in the other tiles count as one, since the
// stage's goal does not tell them apart, and the search would otherwise wander among
// their countless arrangements on a plateau of nearly equal bounds.
constexpr std::uint64_t keyOf(int tile, int cell)
{
    std::uint64_t z = std::uint64_t(tile) * 128 + std::uint64_t(cell) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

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
            if (!m_seen.insert(key).second)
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
    std::unordered_set<std::uint64_t> m_seen;
    std::priority_queue<Open> m_open;
};

// The stage that brings home the free part's top row (or its left column), or the first
// count tiles of it.
Stage lineStage(const grid::SquareGrid &grid, int top, int left, bool row, int count = MaxSide)
{
    const bool last = grid.side() - std::min(top, left) == LastSide + 1;
    Stage s{top, left, std::vector<bool>(std::size_t(grid.cellCount()), false),
            last ? LastLineWeight : LineWeight, last ? LastOtherWeight : OtherWeight};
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
bool solveLine(const grid::SquareGrid &grid, int top, int left, bool row,
               std::vector<std::int8_t> &cells, LargeSolution &solution,
               const std::atomic<bool> *cancel)
{
    const int length = grid.side() - (row ? left : top);
    if (length > SplitLength &&
        !solveStage(grid, lineStage(grid, top, left, row, length / 2), cells, solution, cancel))
        return false;
    return solveStage(grid, lineStage(grid, top, left, row), cells, solution, cancel);
}

// One round: the free part's top row and left column brought home, in the order that
// takes fewer moves (the two orders leave different boards, and neither is better on
// most deals).
bool solveRound(const grid::SquareGrid &grid, int corner, std::vector<std::int8_t> &cells,
                LargeSolution &solution, const std::atomic<bool> *cancel)
{
    std::optional<std::pair<LargeSolution, std::vector<std::int8_t>>> best;
    for (const bool rowFirst : {true, false}) {
        LargeSolution tried{{}, 0};
        std::vector<std::int8_t> after = cells;
        if (!solveLine(grid, corner, corner, rowFirst, after, tried, cancel) ||
            !solveLine(grid, corner + (rowFirst ? 1 : 0), corner + (rowFirst ? 0 : 1), !rowFirst,
                       after, tried, cancel))
            return false;
        solution.nodes += tried.nodes;
        if (!best || tried.clicks.size() < best->first.clicks.size())
            best.emplace(std::move(tried), std::move(after));
    }
    solution.clicks.insert(solution.clicks.end(), best->first.clicks.begin(),
                           best->first.clicks.end());
    cells = best->second;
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
    for (int corner = 0; corner < grid.side() - LastSide; ++corner) {
        if (!solveRound(grid, corner, cells, solution, cancel))
            return std::nullopt;
    }
    return solution;
}

std::optional<LargeSolution> solveLarge(const board::Board &board, const Solver &lastCorner4,
                                        const std::atomic<bool> *cancel)
{
    auto solution = reduceToCorner(board, cancel);
    if (!solution)
        return std::nullopt;
    const grid::SquareGrid &grid = board.grid();
    const auto reduced = board::afterClicks(board, solution->clicks);
    const std::vector<std::int8_t> cells(reduced->begin(), reduced->end());
    const auto last = lastCorner4.solve(lastCorner(grid, cells), cancel);
    if (!last)
        return std::nullopt;
    const int top = grid.side() - LastSide;
    for (const int p : last->clicks)
        solution->clicks.push_back(
            grid.at(top + grid::Standard.rowOf(p), top + grid::Standard.columnOf(p)));
    solution->nodes += last->nodes;
    return solution;
}

} // namespace solver
