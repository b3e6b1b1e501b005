// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solvelog.h"
#include "grid/squaregrid.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

// What the game keeps of the games played: the best wins and the counts of every
// picture on every side of board it was played on, a picture being known by the full
// path of its set's list file or photo.
namespace records {

// A game won by sliding.
struct Win {
    QString picture;
    std::int32_t seconds = 0;
    std::int32_t moves = 0;
    QDateTime date; // UTC, whole seconds
    bool hintUsed = false;
    bool undoUsed = false;
    int side = grid::Standard.side(); // of the board it was won on

    friend bool operator==(const Win &, const Win &) = default;
};

// A moment as a record keeps it: to the second.
inline QDateTime wholeSeconds(const QDateTime &moment)
{
    return moment.addMSecs(-moment.time().msec());
}

struct Tally {
    std::int64_t started = 0;
    std::int64_t won = 0;
    std::int64_t givenUp = 0;
    std::int64_t unsolvable = 0; // deals that no sequence of slides could bring home

    Tally &operator+=(const Tally &other);
    friend bool operator==(const Tally &, const Tally &) = default;
};

// A picture on a board of one side: a time on 3 x 3 says nothing of one on 5 x 5, so
// each is ranked and counted on its own.
struct Puzzle {
    QString picture;
    int side = grid::Standard.side();

    friend bool operator==(const Puzzle &, const Puzzle &) = default;
    friend bool operator<(const Puzzle &a, const Puzzle &b)
    {
        return std::tie(a.picture, a.side) < std::tie(b.picture, b.side);
    }
};

// A game played to its end on a puzzle, won or given up, as the records keep it.
struct Solve {
    QDateTime date; // UTC, when it ended
    game::SolveLog log;

    friend bool operator==(const Solve &, const Solve &) = default;
};

struct PictureRecords {
    Tally tally;
    QList<Win> best;     // ranked, at most BestCount
    QList<Solve> solves; // oldest first

    friend bool operator==(const PictureRecords &, const PictureRecords &) = default;
};

struct Records {
    std::map<Puzzle, PictureRecords> puzzles;

    friend bool operator==(const Records &, const Records &) = default;
};

// How a game that was started ended. A completion by the status-bar strip and a game
// left by closing the window count only as started.
enum class Outcome { Won, GivenUp, Completed, Left };

struct GameEnd {
    QString picture;
    bool unsolvableDeal = false;
    Outcome outcome = Outcome::Left;
    std::optional<Win> win;           // with Won: its time, moves, date and help
    int side = grid::Standard.side(); // of the board the game was played on
    std::optional<game::SolveLog> solve; // with Won and GivenUp: the game move by move
};

} // namespace records
