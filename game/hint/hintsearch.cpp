// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint/hintsearch.h"

#include "game/solvability.h"
#include "game/solver/anysize.h"

#include <QtConcurrent>

#include <array>
#include <iterator>

HintSearch::HintSearch(QObject *parent)
    : QObject(parent)
    , m_solver(std::make_shared<solver::AnySizeSolver>(QString()))
    , m_beforeSearch(std::make_shared<std::function<void()>>())
{
    m_pool.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        m_searching = false;
        const Outcome outcome = m_watcher.result();
        // an answer to a search since replaced or cancelled is dropped
        if (outcome.answer.serial != m_serial || outcome.answer.kind == Answer::Kind::Cancelled)
            return;
        // an answer from the kept solution comes without one, and leaves it whole
        if (!outcome.clicks.empty())
            m_kept = outcome;
        Q_EMIT finished(outcome.answer);
    });
}

HintSearch::~HintSearch()
{
    cancel();
    m_pool.waitForDone();
}

void HintSearch::setTablesPath(const QString &path)
{
    m_solver = std::make_shared<solver::AnySizeSolver>(path);
    m_kept.reset();
}

void HintSearch::setBeforeSearch(std::function<void()> hook)
{
    *m_beforeSearch = std::move(hook);
}

// The rest of the kept solution from the board, when a step of it leads there. The rest
// of a solution solves the board whatever the player did to reach it, and the rest of a
// shortest one is a shortest one, so this answer is as good as a new search's.
std::optional<HintSearch::Outcome> HintSearch::fromKept(const board::Board &board,
                                                        quint64 serial) const
{
    if (!m_kept)
        return std::nullopt;
    board::Board step = m_kept->answer.board;
    const std::vector<int> &clicks = m_kept->clicks;
    for (auto next = clicks.begin(); next != clicks.end(); ++next) {
        if (step == board) {
            Outcome outcome{m_kept->answer, {}};
            outcome.answer.board = board;
            outcome.answer.click = *next;
            outcome.answer.length = int(std::distance(next, clicks.end()));
            outcome.answer.serial = serial;
            return outcome;
        }
        const auto after = board::afterClicks(step, std::array{*next});
        if (!after)
            break;
        step = *after;
    }
    return std::nullopt;
}

void HintSearch::start(const board::Board &board)
{
    cancel();
    m_searching = true;
    const quint64 serial = ++m_serial;
    if (auto kept = fromKept(board, serial)) {
        // answered through the event loop all the same, so that the stale-answer rules hold
        m_watcher.setFuture(QtFuture::makeReadyFuture(std::move(*kept)));
        return;
    }
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_watcher.setFuture(QtConcurrent::run(
        &m_pool, [solver = m_solver, hook = m_beforeSearch, cancelled = m_cancel, board, serial] {
            Outcome outcome;
            outcome.answer.board = board;
            outcome.answer.serial = serial;
            if (*hook)
                (*hook)();
            auto solution = solver->solve(board, cancelled.get());
            if (!solution) {
                // on a solvable board the solver gives nothing only when cancelled or
                // when the tables it needs are refused
                if (!cancelled->load() && game::isSolvable(board))
                    outcome.answer.kind = Answer::Kind::TablesRefused;
                return outcome;
            }
            if (solution->clicks.empty())
                return outcome; // nothing left to do
            outcome.answer.kind = Answer::Kind::Found;
            outcome.answer.click = solution->clicks.front();
            outcome.answer.length = int(solution->clicks.size());
            outcome.answer.exact = solution->exact;
            outcome.clicks = std::move(solution->clicks);
            return outcome;
        }));
}

void HintSearch::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
    ++m_serial;
}
