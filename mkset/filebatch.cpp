// SPDX-License-Identifier: GPL-3.0-or-later
#include "mkset/filebatch.h"

#include "files/regularfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mkset {

namespace {

// Every file a batch makes besides the files it is for starts with this; all are
// hidden, and short enough beside a set name of any length.
constexpr QByteArrayView Prefix(".quadrelle-mkset-");
constexpr QByteArrayView TemporarySuffix(".tmp");
constexpr QByteArrayView BackupSuffix(".old");
constexpr QByteArrayView JournalSuffix(".journal");
constexpr QByteArrayView RollbackSuffix(".rollback");
constexpr QByteArrayView JournalHeader("quadrelle-mkset batch 1\n");
constexpr qsizetype JournalSizeLimit = 64 * 1024;

QString systemError(int error)
{
    return qt_error_string(error);
}

bool exists(int dir, const QByteArray &name)
{
    struct stat status {};
    return ::fstatat(dir, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool isFolder(int dir, const QByteArray &name)
{
    struct stat status {};
    return ::fstatat(dir, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(status.st_mode);
}

// Every rename goes through here, so one system call (renameat2) does them all.
bool renameIn(int dir, const QByteArray &from, const QByteArray &to, bool replace)
{
    if (::renameat2(dir, from.constData(), dir, to.constData(), replace ? 0 : RENAME_NOREPLACE) ==
        0)
        return true;
    // Some file systems cannot promise not to replace; the folder is locked, so look first.
    if (errno != EINVAL || replace)
        return false;
    if (exists(dir, to)) {
        errno = EEXIST;
        return false;
    }
    return ::renameat2(dir, from.constData(), dir, to.constData(), 0) == 0;
}

void removeIn(int dir, const QByteArray &name)
{
    ::unlinkat(dir, name.constData(), 0);
}

bool writeAll(int fd, QByteArrayView contents)
{
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// O_EXCL: the file gets the user's umask and never clobbers anything.
bool writeNewFile(int dir, const QByteArray &name, QByteArrayView contents, QString *error)
{
    const int fd = ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = systemError(errno);
        return false;
    }
    const bool written = writeAll(fd, contents);
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        *error = systemError(written ? errno : writeError);
        removeIn(dir, name);
        return false;
    }
    return true;
}

QList<QByteArray> entriesOf(int dir)
{
    QList<QByteArray> names;
    const int listFd = ::dup(dir);
    DIR *listing = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!listing) {
        if (listFd >= 0)
            ::close(listFd);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent *entry = ::readdir(listing))
        names.append(QByteArray(entry->d_name));
    ::closedir(listing);
    return names;
}

// One batch's plan as its journal holds it: the names of its files, and whether each
// replaces an existing file. Temporaries and set-aside files are named after the
// batch's id and the file's place in the plan.
struct Plan {
    struct Item {
        QByteArray name;
        bool replaces = false;
    };

    QByteArray id;
    QList<Item> items;

    QByteArray named(QByteArrayView suffix) const
    {
        return Prefix.toByteArray() + id + suffix.toByteArray();
    }
    QByteArray named(qsizetype item, QByteArrayView suffix) const
    {
        return named("-" + QByteArray::number(item) + suffix.toByteArray());
    }
    QByteArray temporary(qsizetype item) const { return named(item, TemporarySuffix); }
    QByteArray backup(qsizetype item) const { return named(item, BackupSuffix); }

    QByteArray serialise() const
    {
        QByteArray bytes = JournalHeader.toByteArray();
        for (const Item &item : items)
            bytes += (item.replaces ? 'r' : 'n') + item.name + '\0';
        return bytes;
    }

    static std::optional<Plan> parse(const QByteArray &id, QByteArrayView bytes)
    {
        if (!bytes.startsWith(JournalHeader) || !bytes.endsWith('\0'))
            return std::nullopt;
        Plan plan{id, {}};
        const QByteArray body = bytes.sliced(JournalHeader.size()).chopped(1).toByteArray();
        for (const QByteArray &field : body.split('\0')) {
            if (field.size() < 2 || (field.front() != 'r' && field.front() != 'n'))
                return std::nullopt;
            plan.items.append({field.sliced(1), field.front() == 'r'});
        }
        return plan;
    }
};

// The files are in place: what was set aside goes, then the journal.
void rollForward(int dir, const Plan &plan)
{
    for (qsizetype i = 0; i < plan.items.size(); ++i)
        removeIn(dir, plan.backup(i));
    removeIn(dir, plan.named(JournalSuffix));
}

// Puts back what the plan replaced and removes what it added. Every step can run again
// after a kill; the first file goes back last, so it reappears only with its group whole.
void rollBack(int dir, const Plan &plan)
{
    const auto undo = [&](qsizetype i) {
        if (plan.items.at(i).replaces) {
            if (exists(dir, plan.backup(i)))
                renameIn(dir, plan.backup(i), plan.items.at(i).name, true);
        } else if (!exists(dir, plan.temporary(i))) {
            removeIn(dir, plan.items.at(i).name);
        }
    };
    for (qsizetype i = 1; i < plan.items.size(); ++i)
        undo(i);
    if (!plan.items.isEmpty())
        undo(0);
    for (qsizetype i = 0; i < plan.items.size(); ++i)
        removeIn(dir, plan.temporary(i));
    removeIn(dir, plan.named(RollbackSuffix));
}

// Marks the plan as being rolled back (so a kill from here on can only end in a roll
// back), then rolls it back.
void abandon(int dir, const Plan &plan)
{
    renameIn(dir, plan.named(JournalSuffix), plan.named(RollbackSuffix), true);
    rollBack(dir, plan);
}

std::optional<Plan> journalPlan(int dir, const QByteArray &entry, QByteArrayView suffix)
{
    const QByteArray id = entry.sliced(Prefix.size(), entry.size() - Prefix.size() - suffix.size());
    const std::optional<QByteArray> bytes =
        files::RegularFile(dir, entry).read(JournalSizeLimit, files::Limit::Prefix);
    return bytes ? Plan::parse(id, *bytes) : std::nullopt;
}

// A batch whose first file was placed finished but for its clean-up; any other is undone.
void recover(int dir)
{
    for (const QByteArray &entry : entriesOf(dir)) {
        if (!entry.startsWith(Prefix) || !entry.endsWith(JournalSuffix))
            continue;
        if (const std::optional<Plan> plan = journalPlan(dir, entry, JournalSuffix); !plan)
            removeIn(dir, entry); // not one of ours: a journal is placed only whole
        else if (!plan->items.isEmpty() && !exists(dir, plan->temporary(0)))
            rollForward(dir, *plan);
        else
            abandon(dir, *plan);
    }
    for (const QByteArray &entry : entriesOf(dir)) {
        if (!entry.startsWith(Prefix) || !entry.endsWith(RollbackSuffix))
            continue;
        if (const std::optional<Plan> plan = journalPlan(dir, entry, RollbackSuffix))
            rollBack(dir, *plan);
        else
            removeIn(dir, entry);
    }
    // temporaries written before their journal was
    for (const QByteArray &entry : entriesOf(dir)) {
        if (entry.startsWith(Prefix) && entry.endsWith(TemporarySuffix))
            removeIn(dir, entry);
    }
}

QByteArray freshId(int dir)
{
    for (;;) {
        const QByteArray id =
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        const Plan probe{id, {}};
        if (!exists(dir, probe.named(JournalSuffix)) && !exists(dir, probe.named(TemporarySuffix)))
            return id;
    }
}

} // namespace

FileBatch::FileBatch(const QByteArray &folder)
    : m_folder(folder)
{}

FileBatch::~FileBatch()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd); // and with it the lock
}

bool FileBatch::open(QString *error)
{
    m_folderFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) {
        const QString folder = QFile::decodeName(m_folder);
        *error =
            errno == ENOENT ? QStringLiteral("the folder %1 does not exist").arg(folder)
            : errno == ENOTDIR
                ? QStringLiteral("%1 is not a folder").arg(folder)
                : QStringLiteral("cannot open the folder %1: %2").arg(folder, systemError(errno));
        return false;
    }
    // Without a lock (a file system that has none) a lone batch is still safe.
    while (::flock(m_folderFd, LOCK_EX) != 0 && errno == EINTR) {
    }
    recover(m_folderFd);
    return true;
}

QList<QByteArray> FileBatch::existingNames(const QList<QByteArray> &names) const
{
    QList<QByteArray> present;
    for (const QByteArray &name : names) {
        if (exists(m_folderFd, name))
            present.append(name);
    }
    return present;
}

QString FileBatch::displayPath(const QByteArray &name) const
{
    return QFile::decodeName(m_folder == "." ? name : m_folder + '/' + name);
}

QString FileBatch::refusal(const QByteArray &name) const
{
    return QStringLiteral("%1 exists already (--force replaces it)").arg(displayPath(name));
}

void FileBatch::add(const QByteArray &name, const QByteArray &contents)
{
    m_entries.append({name, contents});
}

bool FileBatch::commit(Existing existing, QString *error)
{
    if (m_entries.isEmpty())
        return true;
    const int dir = m_folderFd;
    Plan plan{freshId(dir), {}};
    for (const Entry &entry : std::as_const(m_entries)) {
        const bool present = exists(dir, entry.name);
        if (present && existing == Existing::Refuse) {
            *error = refusal(entry.name);
            return false;
        }
        if (isFolder(dir, entry.name)) {
            *error =
                QStringLiteral("cannot replace %1: it is a folder").arg(displayPath(entry.name));
            return false;
        }
        plan.items.append({entry.name, present});
    }

    const auto removeTemporaries = [&] {
        for (qsizetype i = 0; i < plan.items.size(); ++i)
            removeIn(dir, plan.temporary(i));
        removeIn(dir, plan.named(TemporarySuffix));
    };
    QString reason;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (!writeNewFile(dir, plan.temporary(i), m_entries.at(i).contents, &reason)) {
            removeTemporaries();
            *error = QStringLiteral("cannot write into the folder %1: %2")
                         .arg(QFile::decodeName(m_folder), reason);
            return false;
        }
    }
    if (!writeNewFile(dir, plan.named(TemporarySuffix), plan.serialise(), &reason) ||
        !renameIn(dir, plan.named(TemporarySuffix), plan.named(JournalSuffix), false)) {
        if (reason.isEmpty())
            reason = systemError(errno);
        removeTemporaries();
        *error = QStringLiteral("cannot write into the folder %1: %2")
                     .arg(QFile::decodeName(m_folder), reason);
        return false;
    }

    const auto fail = [&](const QByteArray &name) {
        *error = QStringLiteral("cannot create %1: %2").arg(displayPath(name), systemError(errno));
        abandon(dir, plan);
        return false;
    };
    const auto setAside = [&](qsizetype i) {
        return !plan.items.at(i).replaces ||
               renameIn(dir, plan.items.at(i).name, plan.backup(i), false);
    };
    const auto place = [&](qsizetype i) {
        return renameIn(dir, plan.temporary(i), plan.items.at(i).name, false);
    };
    if (!setAside(0))
        return fail(plan.items.at(0).name);
    for (qsizetype i = 1; i < plan.items.size(); ++i) {
        if (!setAside(i) || !place(i))
            return fail(plan.items.at(i).name);
    }
    if (!place(0))
        return fail(plan.items.at(0).name);
    rollForward(dir, plan);
    return true;
}

} // namespace mkset
