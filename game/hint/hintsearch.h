// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace solver {
class AnySizeSolver;
}

// Hint's search, off the window's thread, on a board of any side: one at a time, each
// new one (or cancel()) stops the one before. The solver is kept for the object's life,
// so each side's tables are read or made on its first search only and start-up pays
// nothing for them. The last solution found is kept too: a board on its path is
// answered from it without a search. Destroying it stops the search and waits for it.
class HintSearch : public QObject {
    Q_OBJECT
public:
    struct Answer {
        enum class Kind { Found, TablesRefused, Cancelled } kind = Kind::Cancelled;
        board::Board board{}; // the board searched
        int click = -1;       // the cell whose tile begins the solution
        int length = 0;       // the moves of the solution from board
        bool exact = false;   // no shorter solution exists (else it is near-shortest)
        quint64 serial = 0;
    };

    explicit HintSearch(QObject *parent = nullptr);
    ~HintSearch() override;

    // Where the 4 x 4 tables are read from (every side but 3 x 3 needs them); before
    // the first search.
    void setTablesPath(const QString &path);
    // Run on the search's thread before each search, where a first search reads its
    // tables: tests hold a search there, as a slow first read on a busy machine does.
    void setBeforeSearch(std::function<void()> hook);
    // A solution of a solvable board, answered by finished(): at once from the kept
    // solution when the board is on its path, else by a search.
    void start(const board::Board &board);
    void cancel();
    // A search runs, or its answer (or that it was dropped) is yet to come.
    bool searching() const { return m_searching; }
    // The solver the searches share, with the tables it has read so far.
    std::shared_ptr<solver::AnySizeSolver> solver() const { return m_solver; }

Q_SIGNALS:
    void finished(const HintSearch::Answer &answer);

private:
    // An answer with the whole solution a search found from its board, kept once it is
    // given (none when it comes from the kept one).
    struct Outcome {
        Answer answer;
        std::vector<int> clicks;
    };
    std::optional<Outcome> fromKept(const board::Board &board, quint64 serial) const;

    QThreadPool m_pool;
    QFutureWatcher<Outcome> m_watcher;
    std::shared_ptr<solver::AnySizeSolver> m_solver;
    std::shared_ptr<std::function<void()>> m_beforeSearch;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::optional<Outcome> m_kept;
    quint64 m_serial = 0;
    bool m_searching = false;
};
