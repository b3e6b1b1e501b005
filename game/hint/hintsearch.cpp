// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint/hintsearch.h"

#include "game/solver/solver.h"

#include <QtConcurrent>

#include <mutex>

// The tables, read once by whichever search needs them first.
struct HintSearch::Tables {
    QString path;
    TablesReader read = [](const QString &file) {
        return solver::PatternTables::load(file).tables;
    };
    std::once_flag once;
    std::unique_ptr<solver::Solver> solver; // null when the file was refused

    const solver::Solver *get()
    {
        std::call_once(once, [this] {
            if (auto tables = read(path))
                solver = std::make_unique<solver::Solver>(std::move(tables));
        });
        return solver.get();
    }
};

HintSearch::HintSearch(QObject *parent)
    : QObject(parent)
    , m_tables(std::make_shared<Tables>())
{
    m_pool.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcher<Answer>::finished, this, [this] {
        m_searching = false;
        const Answer answer = m_watcher.result();
        // an answer to a search since replaced or cancelled is dropped
        if (answer.serial == m_serial && answer.kind != Answer::Kind::Cancelled)
            Q_EMIT finished(answer);
    });
}

HintSearch::~HintSearch()
{
    cancel();
    m_pool.waitForDone();
}

void HintSearch::setTablesPath(const QString &path)
{
    m_tables->path = path;
}

void HintSearch::setTablesReader(TablesReader reader)
{
    m_tables->read = std::move(reader);
}

void HintSearch::start(const board::Board &board)
{
    cancel();
    m_searching = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 serial = ++m_serial;
    m_watcher.setFuture(
        QtConcurrent::run(&m_pool, [tables = m_tables, cancelled = m_cancel, board, serial] {
            Answer answer;
            answer.board = board;
            answer.serial = serial;
            const solver::Solver *solver = tables->get();
            if (!solver) {
                answer.kind = Answer::Kind::TablesRefused;
                return answer;
            }
            const auto solution = solver->solve(board, cancelled.get());
            if (!solution || solution->clicks.empty())
                return answer; // cancelled, or nothing left to do
            answer.kind = Answer::Kind::Found;
            answer.click = solution->clicks.front();
            answer.length = int(solution->clicks.size());
            return answer;
        }));
}

void HintSearch::cancel()
{
    if (m_cancel)
        m_cancel->store(true);
    ++m_serial;
}
