// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace mkset {

// A group of files written into one folder all or nothing, even when the process is
// killed at any moment. Names are the bytes the file system knows them by.
//
// The first file added is the one that makes the group visible (a set's list file): it
// is set aside first and placed last, so whenever it is in place, the group beside it is
// whole. Each file is written to a temporary file in the folder first; a journal then
// records the plan, and the files are renamed into place, replaced ones set aside. A
// later batch in the same folder finishes the work of a killed one (when its first file
// was placed) or rolls it back, and removes every temporary it left. Batches in one
// folder take turns through a lock on the folder.
class FileBatch {
public:
    enum class Existing {
        Refuse,  // fail when any of the names exists
        Replace, // replace existing files (never folders)
    };

    explicit FileBatch(const QByteArray &folder);
    ~FileBatch();
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // Opens and locks the folder and puts right what killed batches left there.
    bool open(QString *error);

    // The names that exist in the folder already; the folder must be open.
    QList<QByteArray> existingNames(const QList<QByteArray> &names) const;
    // The reason given when a name exists and may not be replaced.
    QString refusal(const QByteArray &name) const;

    void add(const QByteArray &name, const QByteArray &contents);
    bool commit(Existing existing, QString *error);

private:
    struct Entry {
        QByteArray name;
        QByteArray contents;
    };

    QString displayPath(const QByteArray &name) const;

    QByteArray m_folder;
    int m_folderFd = -1;
    QList<Entry> m_entries;
};

} // namespace mkset
