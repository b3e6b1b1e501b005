// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <map>
#include <optional>

// One solve as the records file keeps it (docs/records-format.md): a JSON object whose
// deal and moves are short strings, so that a file of thousands of solves stays small
// and quick to read.
namespace records {

QJsonObject solveToJson(const Solve &solve);

// The solve an entry of a picture on that side holds, or nothing when the entry breaks
// any rule of the format or of keepsTheRules().
std::optional<Solve> solveFromJson(const QJsonValue &value, int side);

// What each puzzle's solves were as JSON when last written: the store writes the whole
// file at every win, and a thousand solves made anew would take most of its time.
class SolveArrays {
public:
    // The solves as a JSON array, made again only if they are not the ones made before
    // for that puzzle (the same list, shared, is found at once).
    QJsonArray of(const Puzzle &puzzle, const QList<Solve> &solves);
    // Forgets the puzzles whose arrays were not asked for since the last call.
    void keepOnlyUsed();

private:
    struct Made {
        QList<Solve> solves;
        QJsonArray array;
        bool used = false;
    };
    std::map<Puzzle, Made> m_made;
};

// The moves as the file writes them: each one's direction (U, D, L or R, the way the tile
// moved) followed by the milliseconds since the move before it, left out when none.
QString movesText(const std::vector<game::LoggedMove> &moves);
std::optional<std::vector<game::LoggedMove>> movesFromText(QStringView text);

} // namespace records
