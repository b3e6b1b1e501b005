// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// One solve as the records file keeps it (docs/records-format.md): a JSON object whose
// deal and moves are short strings, so that a file of thousands of solves stays small
// and quick to read.
namespace records {

QJsonObject solveToJson(const Solve &solve);

// The solve an entry of a picture on that side holds, or nothing when the entry breaks
// any rule of the format or of keepsTheRules().
std::optional<Solve> solveFromJson(const QJsonValue &value, int side);

// The moves as the file writes them: each one's direction (U, D, L or R, the way the tile
// moved) followed by the milliseconds since the move before it, left out when none.
QString movesText(const std::vector<game::LoggedMove> &moves);
std::optional<std::vector<game::LoggedMove>> movesFromText(QStringView text);

} // namespace records
