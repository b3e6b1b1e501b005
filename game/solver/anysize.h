// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One way in to a solution for a board of any side, for Hint: 3 x 3 from the complete
// table (threebythreetable.h), 4 x 4 by the optimal search on its shipped tables
// (solver.h), 5 x 5 to 10 x 10 by the staged search (largesolver.h), which ends in the
// same optimal search on the board's last 4 x 4 corner. Tables are made or read on the
// first board that needs them and kept for the next: 181 KB for 3 x 3 (made), the 4 x 4
// tables' 57.7 MB (read) for every other side, 58 MB in all; the staged search holds
// up to about 17 MB more while it runs (its beams' boards seen), and gives it back.
namespace solver {

class PatternTables;
class ThreeByThreeTable;

struct AnySolution {
    // The cells whose tile slides into the gap, in order: each is a click on that cell.
    std::vector<int> clicks;
    // Whether no shorter solution exists (3 x 3 and 4 x 4), or it is only near-shortest.
    bool exact = false;
};

class AnySizeSolver {
public:
    // The 4 x 4 tables' file, read on the first 4 x 4 board.
    explicit AnySizeSolver(QString fourByFourTables);
    ~AnySizeSolver();

    // A solution, or nothing for a board that cannot be solved, when the 4 x 4 tables
    // cannot be read, or once cancel is set. Safe to call from several threads at once.
    std::optional<AnySolution> solve(const board::Board &board,
                                     const std::atomic<bool> *cancel = nullptr);

private:
    std::shared_ptr<const ThreeByThreeTable> threeByThree();
    std::shared_ptr<const PatternTables> fourByFour();

    QString m_fourByFourPath;
    std::mutex m_mutex; // guards the two below while they are made or read
    std::shared_ptr<const ThreeByThreeTable> m_threeByThree;
    std::shared_ptr<const PatternTables> m_fourByFour;
};

} // namespace solver
