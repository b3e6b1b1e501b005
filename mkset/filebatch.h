// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace mkset {

// A group of files written into one folder all or nothing. Each file goes to a temporary
// file in that folder first; only when every one is written are they renamed to their
// names. A failure on the way removes what was written and puts back what was replaced,
// so the folder never holds half a set.
class FileBatch {
public:
    enum class Existing {
        Refuse,  // fail when any of the names exists
        Replace, // replace existing files (never folders)
    };

    explicit FileBatch(const QString &folder);

    void add(const QString &name, const QByteArray &contents);

    // Paths of those names that exist in the folder already.
    static QStringList existingPaths(const QDir &folder, const QStringList &names);
    // The reason given when a name exists and may not be replaced.
    static QString refusal(const QString &path);

    bool commit(Existing existing, QString *error);

private:
    struct Entry {
        QString name;
        QByteArray contents;
    };

    QDir m_folder;
    QList<Entry> m_entries;
};

} // namespace mkset
