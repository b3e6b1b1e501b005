// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <QByteArray>
#include <QString>

#include <variant>

// The records file: JSON, versioned, described in docs/records-format.md.
namespace records {

// Version 3 keeps every solve move by move beside the best wins; version 2 kept each
// picture's records per side of board, and reads with no solves; a version 1 file was
// written when every board was 4 x 4, and reads so.
inline constexpr int FormatVersion = 3;
// Larger files are not read at all (thousands of pictures fit well inside).
inline constexpr qsizetype MaxFileSize = 8 * 1024 * 1024;

enum class FileState {
    Missing,    // no file yet: no records
    Readable,   // read whole
    Unreadable, // there, but not a regular file, or it cannot be opened or read
    Corrupt,    // not the records in any version this program knows
    Newer,      // written by a newer version of the game, in a format it cannot know
    TooLarge,   // above MaxFileSize
};

struct ReadResult {
    FileState state = FileState::Missing;
    Records records;
    QString error; // what the system said, for Unreadable; empty for a FIFO, a folder, ...
    // Solves left out of a Readable file as they broke a rule; the next write drops them.
    int droppedSolves = 0;
};

// Whether the file in that state may be replaced as it is: only a file that was read
// whole, or none at all. Any other file is set aside first.
inline bool replaceable(FileState state)
{
    return state == FileState::Missing || state == FileState::Readable;
}

class SolveArrays;

// With arrays, each puzzle's solves are made into JSON only where they changed since.
QByteArray toJson(const Records &records, SolveArrays *arrays = nullptr);
ReadResult fromJson(const QByteArray &json);

// At most MaxFileSize bytes of a regular file; a FIFO or a device is not even waited on.
ReadResult readFile(const QString &path);
// The same file's bytes as they are, or why there are none (never Readable).
std::variant<QByteArray, ReadResult> readBytes(const QString &path);

} // namespace records
