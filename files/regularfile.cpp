// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// O_NONBLOCK keeps the open from waiting for a FIFO's writer; O_NOCTTY keeps a
// terminal named by mistake from becoming the program's own.
constexpr int OpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Grown as the file turns out to be long, so a huge limit costs nothing on a short file.
constexpr qsizetype Chunk = 64 * 1024;

// At most limit bytes from fd's position on; nothing, with errno set, when a read fails.
std::optional<QByteArray> readUpTo(int fd, qsizetype limit)
{
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qsizetype at = bytes.size();
        bytes.resize(at + std::min(Chunk, limit - at));
        const ssize_t got = ::read(fd, bytes.data() + at, bytes.size() - at);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return bytes;
}

} // namespace

QString FileError::systemText() const
{
    return qt_error_string(code);
}

RegularFile::RegularFile(const QByteArray &nativePath)
{
    adopt(::open(nativePath.constData(), OpenFlags));
}

RegularFile::RegularFile(int folder, const QByteArray &name)
{
    adopt(::openat(folder, name.constData(), OpenFlags | O_NOFOLLOW));
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void RegularFile::adopt(int fd)
{
    if (fd < 0) {
        const int error = errno;
        failed(error == ENOENT ? FileError::Kind::Missing : FileError::Kind::CannotOpen, error);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failed(FileError::Kind::NotRegular);
        return;
    }
    // Reads of a regular file never wait anyway; cleared for plain semantics.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_openedSize = status.st_size;
}

std::optional<QByteArray> RegularFile::failed(FileError::Kind kind, int code)
{
    m_error = {kind, code};
    return std::nullopt;
}

std::optional<QByteArray> RegularFile::read(qsizetype limit, Limit kind)
{
    if (m_fd < 0)
        return std::nullopt;
    if (kind != Limit::Prefix && m_openedSize > limit)
        return failed(FileError::Kind::TooLarge);
    // one byte more tells that a file grew past the limit
    const qsizetype wanted = kind == Limit::Whole      ? limit + 1
                             : kind == Limit::AsOpened ? qsizetype(m_openedSize)
                                                       : limit;
    std::optional<QByteArray> bytes = readUpTo(m_fd, wanted);
    if (!bytes)
        return failed(FileError::Kind::CannotRead, errno);
    if (kind == Limit::Whole && bytes->size() > limit)
        return failed(FileError::Kind::TooLarge);
    if (kind == Limit::AsOpened && bytes->size() < m_openedSize)
        return failed(FileError::Kind::CutOff);
    return bytes;
}

std::unique_ptr<QFile> RegularFile::toQFile()
{
    if (m_fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr; // the descriptor stays this file's, closed with it
    m_fd = -1;
    return file;
}

std::unique_ptr<QFile> openRegularFile(const QString &path)
{
    return RegularFile(QFile::encodeName(path)).toQFile();
}

} // namespace files
