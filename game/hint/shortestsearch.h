// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace solver {
class AnySizeSolver;
}

// The fewest moves that solve a deal, searched at the deal on a thread of its own at
// idle priority, so that the game is never slowed and the length is ready by the win:
// only on the sides whose solver is exact (3 x 3 and 4 x 4), only for deals sliding can
// solve. One search at a time; a new one or cancel() stops the one before, and its
// answer never comes. Destroying it stops the search and waits for it.
class ShortestSearch : public QObject {
    Q_OBJECT
public:
    explicit ShortestSearch(QObject *parent = nullptr);
    ~ShortestSearch() override;

    // Whether a deal gets a search: a board of an exact side that sliding can solve.
    static bool handles(const board::Board &deal);
    // Run on the search's thread before each search: tests hold a search there.
    void setBeforeSearch(std::function<void()> hook);
    // The shortest length of deal, by solver (shared with Hint, so the tables are read
    // once), answered by found(); nothing for a deal it does not handle.
    void start(const board::Board &deal, std::shared_ptr<solver::AnySizeSolver> solver);
    void cancel();
    // A search runs, or its answer is yet to come.
    bool searching() const { return m_searching; }

Q_SIGNALS:
    void found(const board::Board &deal, int length);

private:
    struct Outcome {
        board::Board deal{};
        std::optional<int> length;
        quint64 serial = 0;
    };

    QThreadPool m_pool;
    QFutureWatcher<Outcome> m_watcher;
    // copied into each search, so that a new one never changes a search that runs
    std::function<void()> m_beforeSearch;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    quint64 m_serial = 0;
    bool m_searching = false;
};
