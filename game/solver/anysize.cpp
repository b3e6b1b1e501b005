// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/solver/anysize.h"

#include "game/solvability.h"
#include "game/solver/largesolver.h"
#include "game/solver/patterntables.h"
#include "game/solver/solver.h"
#include "game/solver/threebythreetable.h"

namespace solver {

// Chooses a solver by the board's side and keeps the tables the solvers share. Each table is made
// or read under the mutex when first needed and handed out as a shared pointer, so the searches
// themselves run outside the lock.
AnySizeSolver::AnySizeSolver(QString fourByFourTables)
    : m_fourByFourPath(std::move(fourByFourTables))
{}

AnySizeSolver::~AnySizeSolver() = default;

std::shared_ptr<const ThreeByThreeTable> AnySizeSolver::threeByThree()
{
    // Held while the table is made, so a second thread waits for it instead of making another.
    const std::lock_guard lock(m_mutex);
    if (!m_threeByThree)
        m_threeByThree = std::make_shared<const ThreeByThreeTable>();
    return m_threeByThree;
}

std::shared_ptr<const PatternTables> AnySizeSolver::fourByFour()
{
    // a refused file is tried again next time: it may have been mended meanwhile
    const std::lock_guard lock(m_mutex);
    if (!m_fourByFour)
        m_fourByFour = PatternTables::load(m_fourByFourPath).tables;
    // Null after a failed load, which solve has to test before building a Solver.
    return m_fourByFour;
}

std::optional<AnySolution> AnySizeSolver::solve(const board::Board &board,
                                                const std::atomic<bool> *cancel)
{
    // Parity is tested first, so an unsolvable board loads no table and starts no search.
    if (!game::isSolvable(board))
        return std::nullopt;
    if (ThreeByThreeTable::handles(board)) {
        if (auto clicks = threeByThree()->solve(board))
            return AnySolution{std::move(*clicks), true};
        return std::nullopt;
    }
    if (Solver::handles(board)) {
        const auto tables = fourByFour();
        if (!tables)
            return std::nullopt;
        if (auto solution = Solver(tables).solve(board, cancel))
            return AnySolution{std::move(solution->clicks), true};
        return std::nullopt;
    }
    // Larger boards need these tables too, for the 4 x 4 corner that ends their search.
    const auto tables = fourByFour();
    if (!tables)
        return std::nullopt;
    if (auto solution = solveLarge(board, Solver(tables), cancel))
        return AnySolution{std::move(solution->clicks), false};
    return std::nullopt;
}

} // namespace solver
