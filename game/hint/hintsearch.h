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

namespace solver {
class PatternTables;
}

// Hint's search, off the window's thread: one at a time, each new one (or cancel())
// stops the one before; the solver's tables are read on the first search only, so
// start-up pays nothing for them. Destroying it stops the search and waits for it.
class HintSearch : public QObject {
    Q_OBJECT
public:
    struct Answer {
        enum class Kind { Found, TablesRefused, Cancelled } kind = Kind::Cancelled;
        board::Board board{}; // the board searched
        int click = -1;       // the cell whose tile begins a shortest solution
        int length = 0;       // the moves of a shortest solution from board
        quint64 serial = 0;
    };

    explicit HintSearch(QObject *parent = nullptr);
    ~HintSearch() override;

    // Reads the tables at a path, on the search's thread: null when they are refused.
    using TablesReader =
        std::function<std::shared_ptr<const solver::PatternTables>(const QString &)>;

    // Where the tables are read from, and how; before the first search. Tests read them
    // slowly, as a first read on a busy machine is, to hold a search while they play on.
    void setTablesPath(const QString &path);
    void setTablesReader(TablesReader reader);
    // A shortest solution of a solvable board, answered by finished().
    void start(const board::Board &board);
    void cancel();
    // A search runs, or its answer (or that it was dropped) is yet to come.
    bool searching() const { return m_searching; }

Q_SIGNALS:
    void finished(const HintSearch::Answer &answer);

private:
    struct Tables;

    QThreadPool m_pool;
    QFutureWatcher<Answer> m_watcher;
    std::shared_ptr<Tables> m_tables;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    quint64 m_serial = 0;
    bool m_searching = false;
};
