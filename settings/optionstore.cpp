// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/optionstore.h"

#include "settings/optionsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace settings {

namespace {

const QString FileName = QStringLiteral("settings.json");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Written under a temporary name, synced and renamed over the old file, then the
// folder synced: the old file or the new one, whole, even after a power cut.
// Unbuffered, so that a full disk fails the write rather than a flush commit() skips.
QString writeWhole(const QString &folder, const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size())
        return file.errorString();
    if (::fdatasync(file.handle()) != 0) {
        const QString error = systemError();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return {};
}

// A game killed between naming its new file and renaming it over the old one leaves
// that file behind; a live game renames it within microseconds, so one a minute old is
// dead. Younger ones are left alone: the settings have no lock, and one may be live.
void removeStrays(const QString &folder)
{
    const QDir dir(folder);
    const QDateTime deadBefore = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo &stray : dir.entryInfoList({FileName + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System)) {
        if (stray.lastModified() < deadBefore)
            QFile::remove(stray.filePath());
    }
}

} // namespace

OptionStore::OptionStore(QString folder)
    : m_folder(std::move(folder))
{}

QString OptionStore::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString OptionStore::filePath() const
{
    return QDir(m_folder).filePath(FileName);
}

Options OptionStore::load()
{
    m_options = readFile(filePath()).options;
    return m_options;
}

SaveResult OptionStore::change(const Options &options)
{
    if (options == m_options)
        return {};
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return {false, systemError()};
    removeStrays(m_folder);
    // a later version's options, as the file holds them now; none from a bad file
    const ReadResult current = readFile(filePath());
    const QString error = writeWhole(m_folder, filePath(), toJson(options, current.unknown));
    if (!error.isEmpty())
        return {false, error};
    m_options = options;
    return {true, {}};
}

} // namespace settings
