// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recordstore.h"

#include "records/ranking.h"
#include "records/solvebound.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace records {

namespace {

const QString FileName = QStringLiteral("records.json");
const QString LockName = QStringLiteral("records.lock");
// A write takes milliseconds; a game that holds the lock longer has hung or died
// (a dead one's lock is taken over at once).
constexpr int LockWait = 5000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder's own entry written out, so a rename in it survives a power cut.
void syncFolder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Moves the file to a dated name beside it that no file has yet; the name taken, or
// nothing with errno set.
std::optional<QString> setAside(const QString &folder, const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString name =
            attempt == 1 ? QStringLiteral("records-%1.unreadable.json").arg(stamp)
                         : QStringLiteral("records-%1-%2.unreadable.json").arg(stamp).arg(attempt);
        const QString aside = QDir(folder).filePath(name);
        // never over another file, not even an earlier one set aside
        if (::renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                        QFile::encodeName(aside).constData(), RENAME_NOREPLACE) == 0) {
            syncFolder(folder);
            return name;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

SaveResult failed(SaveFailure failure, const QString &error)
{
    SaveResult result;
    result.failure = failure;
    result.error = error;
    return result;
}

QString lockError(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return {}; // held by a live game all the while
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
    case QLockFile::NoError:
        break;
    }
    return systemError(errno);
}

// A game killed between making the lock and writing its name into it leaves a lock
// that names nobody, which QLockFile would take as held until it is 30 s old; a live
// game names itself within microseconds, so such a lock a second old is dead.
bool namesNobody(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo info(path);
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000;
}

bool acquire(QLockFile &lock, const QString &path)
{
    QDeadlineTimer deadline(LockWait);
    while (!lock.tryLock(100)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        if (namesNobody(lock, path))
            lock.removeStaleLockFile();
    }
    return true;
}

// The file the records make once their solves are within the bound. Moves logged many
// seconds apart, or summaries of large boards, can make even that too large for a read:
// the solves then give way further, halving the bound, rather than the result be lost.
QByteArray withinBound(Records &records, SolveArrays &arrays)
{
    SolveBound bound = FileBound;
    keepWithin(records, bound);
    QByteArray json = toJson(records, &arrays);
    while (json.size() > MaxFileSize && (bound.solves > 0 || bound.loggedMoves > 0)) {
        bound = {bound.solves / 2, bound.loggedMoves / 2};
        keepWithin(records, bound);
        json = toJson(records, &arrays);
    }
    return json;
}

} // namespace

RecordStore::RecordStore(QString folder)
    : m_folder(std::move(folder))
{}

QString RecordStore::standardFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RecordStore::filePath() const
{
    return QDir(m_folder).filePath(FileName);
}

ReadResult RecordStore::load() const
{
    return read();
}

// The same bytes always decode to the same records: only another game's write, or a
// hand's, makes this store decode the file again.
ReadResult RecordStore::read() const
{
    auto bytes = readBytes(filePath());
    if (auto *failed = std::get_if<ReadResult>(&bytes))
        return std::move(*failed);
    const QByteArray &json = std::get<QByteArray>(bytes);
    if (m_lastBytes.isEmpty() || json != m_lastBytes) {
        ReadResult decoded = fromJson(json);
        if (decoded.state != FileState::Readable)
            return decoded;
        m_lastBytes = json;
        m_lastRecords = decoded.records;
        m_lastDropped = decoded.droppedSolves;
        return decoded;
    }
    return {FileState::Readable, m_lastRecords, {}, m_lastDropped};
}

SaveResult RecordStore::add(const GameEnd &game)
{
    return change([&game](Records &records) { records::add(records, game); });
}

SaveResult RecordStore::clear()
{
    return change([](Records &records) { records = {}; });
}

SaveResult RecordStore::change(const std::function<void(Records &)> &edit)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return failed(SaveFailure::Folder, systemError(errno));
    const QString lockPath = QDir(m_folder).filePath(LockName);
    QLockFile lock(lockPath);
    if (!acquire(lock, lockPath))
        return failed(SaveFailure::Lock, lockError(lock.error()));

    // A game killed between placing its new file under a temporary name and renaming
    // it leaves that file; under the lock no other game is writing one.
    const QDir folder(m_folder);
    for (const QString &stray : folder.entryList({FileName + QStringLiteral(".??????")},
                                                 QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(folder.filePath(stray));

    // what another game may have written since this one last looked
    ReadResult current = read();
    SaveResult result;
    if (!replaceable(current.state)) {
        const auto aside = setAside(m_folder, filePath());
        if (!aside)
            return failed(SaveFailure::SetAside, systemError(errno));
        result.setAsideState = current.state;
        result.setAsideError = current.error;
        result.setAsideAs = *aside;
        current.records = {};
    }
    edit(current.records);
    const QByteArray json = withinBound(current.records, m_solveArrays);
    if (json.size() > MaxFileSize) {
        result.failure = SaveFailure::TooLarge;
        return result;
    }

    // Written under a temporary name, flushed to disk and renamed over the old file: a
    // reader sees the old file or the new one, whole. Unbuffered, as QSaveFile misses a
    // write error that only its buffer's flush meets (a full disk) and commits the
    // short file; and the data is synced here, since commit() ignores a failed sync.
    QSaveFile file(filePath());
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(json) == json.size();
    if (!written || ::fdatasync(file.handle()) != 0) {
        result.failure = SaveFailure::Write;
        result.error = written ? systemError(errno) : file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.failure = SaveFailure::Write;
        result.error = file.errorString();
        return result;
    }
    syncFolder(m_folder);
    m_lastBytes = json;
    m_lastRecords = std::move(current.records);
    m_lastDropped = 0;
    return result;
}

} // namespace records
