// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"
#include "records/recordsfile.h"
#include "records/solvejson.h"

#include <QString>

#include <functional>

namespace records {

// Why a change did not reach the file. The file is then exactly as it was.
enum class SaveFailure {
    None,
    Folder,   // the data folder could not be made
    Lock,     // the lock could not be made, or (no error) a live game held it too long
    SetAside, // a file that could not be read could not be moved out of the way
    Write,    // the new file could not be written whole (a full disk, say)
    TooLarge, // the records would outgrow what a later read takes
};

struct SaveResult {
    SaveFailure failure = SaveFailure::None;
    QString error; // what the system said
    FileState setAsideState = FileState::Readable;
    QString setAsideError; // why it could not be read, as the system said
    QString setAsideAs;    // a file that could not be read now has this name
};

// The one records file, in a folder of its own. Reading writes nothing. Every change
// takes the folder's lock, reads the file again, adds the change to what it holds
// (another game may have written since) and replaces the file whole, so two games
// that end at the same moment both keep their result. Nothing is written until the
// first change: not even the folder.
class RecordStore {
public:
    explicit RecordStore(QString folder);

    // The data folder the desktop gives the program (QStandardPaths::AppDataLocation).
    static QString standardFolder();

    QString folder() const { return m_folder; }
    QString filePath() const;

    ReadResult load() const;
    SaveResult add(const GameEnd &game);
    SaveResult clear();

private:
    SaveResult change(const std::function<void(Records &)> &edit);
    ReadResult read() const;

    QString m_folder;
    // The file as this store last read or wrote it, and what it holds: a file of
    // thousands of solves found unchanged is not decoded again.
    mutable QByteArray m_lastBytes;
    mutable Records m_lastRecords;
    mutable int m_lastDropped = 0;
    SolveArrays m_solveArrays;
};

} // namespace records
