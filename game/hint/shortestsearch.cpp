// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint/shortestsearch.h"

#include "game/solvability.h"
#include "game/solver/anysize.h"
#include "game/solver/solver.h"
#include "game/solver/threebythreetable.h"

#include <QtConcurrent>

ShortestSearch::ShortestSearch(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    // the search takes only what the game leaves idle
    m_pool.setThreadPriority(QThread::IdlePriority);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        m_searching = false;
        const Outcome outcome = m_watcher.result();
        if (outcome.serial == m_serial && outcome.length)
            Q_EMIT found(outcome.deal, *outcome.length);
    });
}

ShortestSearch::~ShortestSearch()
{
    cancel();
    m_pool.waitForDone();
}

bool ShortestSearch::handles(const board::Board &deal)
{
    return (solver::ThreeByThreeTable::handles(deal) || solver::Solver::handles(deal)) &&
           game::isSolvable(deal);
}

void ShortestSearch::setBeforeSearch(std::function<void()> hook)
{
    m_beforeSearch = std::move(hook);
}

void ShortestSearch::start(const board::Board &deal, std::shared_ptr<solver::AnySizeSolver> solver)
{
    cancel();
    if (!handles(deal))
        return;
    m_searching = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_watcher.setFuture(QtConcurrent::run(&m_pool, [solver = std::move(solver),
                                                    hook = m_beforeSearch, cancelled = m_cancel,
                                                    deal, serial = m_serial] {
        Outcome outcome{deal, std::nullopt, serial};
        if (hook)
            hook();
        if (const auto solution = solver->solve(deal, cancelled.get()); solution && solution->exact)
            outcome.length = int(solution->clicks.size());
        return outcome;
    }));
}

void ShortestSearch::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
    ++m_serial;
}
