// SPDX-License-Identifier: GPL-3.0-or-later
#include "mkset/filebatch.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>

namespace mkset {

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// What a commit has done so far, undone when the commit stops before finishing.
class Undo {
public:
    Undo() = default;
    Undo(const Undo &) = delete;
    Undo &operator=(const Undo &) = delete;

    ~Undo()
    {
        if (m_done)
            return;
        for (const QString &path : std::as_const(m_placed))
            QFile::remove(path);
        for (const auto &[path, backup] : std::as_const(m_backups)) {
            std::error_code ignored;
            std::filesystem::rename(nativePath(backup), nativePath(path), ignored);
        }
        for (const QString &path : std::as_const(m_temporaries))
            QFile::remove(path);
    }

    void wrote(const QString &temporary) { m_temporaries.append(temporary); }
    void placed(const QString &path) { m_placed.append(path); }
    void movedAside(const QString &path, const QString &backup)
    {
        m_backups.append({path, backup});
    }

    // Keeps the new files; the old ones set aside are not needed any more.
    void finish()
    {
        m_done = true;
        for (const auto &entry : std::as_const(m_backups))
            QFile::remove(entry.second);
    }

private:
    QStringList m_temporaries;
    QStringList m_placed;
    QList<std::pair<QString, QString>> m_backups;
    bool m_done = false;
};

// A name in the folder that no file has; hidden, and short enough for any set name.
QString freshName(const QDir &folder)
{
    for (;;) {
        const QString path = folder.filePath(
            QStringLiteral(".quadrelle-mkset-%1.tmp")
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!QFileInfo::exists(path))
            return path;
    }
}

// Opened with NewOnly, so the file gets the user's umask and never clobbers a file that
// appeared since freshName() looked.
bool writeNewFile(const QString &path, const QByteArray &contents, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(contents) != contents.size() || !file.flush()) {
        *error = file.errorString();
        file.close();
        QFile::remove(path);
        return false;
    }
    file.close();
    return true;
}

} // namespace

FileBatch::FileBatch(const QString &folder)
    : m_folder(folder)
{}

void FileBatch::add(const QString &name, const QByteArray &contents)
{
    m_entries.append({name, contents});
}

QStringList FileBatch::existingPaths(const QDir &folder, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names) {
        const QFileInfo info(folder.filePath(name));
        if (info.exists() || info.isSymLink())
            paths.append(info.filePath());
    }
    return paths;
}

QString FileBatch::refusal(const QString &path)
{
    return QStringLiteral("%1 exists already (--force replaces it)").arg(path);
}

bool FileBatch::commit(Existing existing, QString *error)
{
    QStringList names;
    for (const Entry &entry : std::as_const(m_entries))
        names.append(entry.name);
    const QStringList present = existingPaths(m_folder, names);
    if (existing == Existing::Refuse && !present.isEmpty()) {
        *error = refusal(present.first());
        return false;
    }
    for (const QString &path : present) {
        if (QFileInfo(path).isDir()) {
            *error = QStringLiteral("cannot replace %1: it is a folder").arg(path);
            return false;
        }
    }

    Undo undo;
    QList<QString> temporaries;
    for (const Entry &entry : std::as_const(m_entries)) {
        const QString temporary = freshName(m_folder);
        QString reason;
        if (!writeNewFile(temporary, entry.contents, &reason)) {
            *error = QStringLiteral("cannot write into the folder %1: %2")
                         .arg(QDir::toNativeSeparators(m_folder.path()), reason);
            return false;
        }
        undo.wrote(temporary);
        temporaries.append(temporary);
    }

    for (const QString &path : present) {
        const QString backup = freshName(m_folder);
        std::error_code failure;
        std::filesystem::rename(nativePath(path), nativePath(backup), failure);
        if (failure) {
            *error = QStringLiteral("cannot replace %1: %2")
                         .arg(path, QString::fromStdString(failure.message()));
            return false;
        }
        undo.movedAside(path, backup);
    }

    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QString path = m_folder.filePath(m_entries.at(i).name);
        // QFile::rename never overwrites: a file that appeared meanwhile stops the batch.
        QFile temporary(temporaries.at(i));
        if (!temporary.rename(path)) {
            *error = QStringLiteral("cannot create %1: %2").arg(path, temporary.errorString());
            return false;
        }
        undo.placed(path);
    }
    undo.finish();
    return true;
}

} // namespace mkset
