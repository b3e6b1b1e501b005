// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solvelog.h"

// The rules every kept solve keeps, whether it comes from a game that ended or from the
// file: a replay, the statistics and the file's reader may then take it as it is.
namespace records {

// Whether the log is a game on its side: the deal a permutation of its tiles, every move
// one a tile could make from there by the grid's rules, the times from the first move
// never going back, the counts in range, and a solved game ending on the solved board.
// A summary (its moves thinned away) keeps the same rules but for the replay.
bool keepsTheRules(const game::SolveLog &log);

} // namespace records
