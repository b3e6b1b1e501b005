// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

// The ranking rules: plain functions of the records.
namespace records {

inline constexpr int BestCount = 10;

// Whether Hint or Undo helped to the win.
bool helped(const Win &win);

// A win by the player alone ranks before any that Hint or Undo helped; among either, the
// faster first; on equal time the one with fewer moves, then the earlier one, then by
// picture and side, so that every two different wins have an order. A helped win is
// kept only while fewer than BestCount unhelped ones are.
bool ranksBefore(const Win &a, const Win &b);

// The count best of wins, best first.
QList<Win> best(QList<Win> wins, int count = BestCount);

// What is kept of the picture on that side: empty when it was never played so.
PictureRecords recordsOf(const Records &records, const Puzzle &puzzle);

// The best wins of all pictures on boards of that side together, and their counts
// summed: boards of other sides are left out.
QList<Win> bestOverall(const Records &records, int side);
Tally overallTally(const Records &records, int side);

// What a game that ended adds: its counts, a win among its puzzle's best, and a won or
// given-up game's solve after its puzzle's others, dated as the win or else now. A game on a side
// no board has adds nothing, as the file could not keep it; nor is a solve that breaks the rules of
// keepsTheRules() kept (the file would not read it back), though its game counts.
void add(Records &records, const GameEnd &game);

} // namespace records
