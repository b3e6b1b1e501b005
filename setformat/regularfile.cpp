// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errorText(int error)
{
    return error == EINVAL ? QStringLiteral("not a regular file") : qt_error_string(error);
}

} // namespace

int openRegularFileDescriptor(const QByteArray &nativePath)
{
    // O_NONBLOCK keeps open() from waiting for a FIFO's writer.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never block anyway; clear the flag for plain semantics.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::unique_ptr<QFile> openRegularFile(const QString &path)
{
    const int fd = openRegularFileDescriptor(QFile::encodeName(path));
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::optional<QByteArray> readFromDescriptor(int fd, qsizetype limit, int *error)
{
    // Grown as the file turns out to be long: a file's stated size may be wrong (/proc).
    constexpr qsizetype Chunk = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < limit) {
        const qsizetype at = bytes.size();
        bytes.resize(at + std::min(Chunk, limit - at));
        const ssize_t got = ::read(fd, bytes.data() + at, bytes.size() - at);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0) {
            *error = errno;
            return std::nullopt;
        }
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return bytes;
}

std::optional<QByteArray> readRegularFile(const QByteArray &nativePath, qsizetype limit,
                                          QString *error)
{
    const int fd = openRegularFileDescriptor(nativePath);
    if (fd < 0) {
        if (error)
            *error = errorText(errno);
        return std::nullopt;
    }
    int readError = 0;
    std::optional<QByteArray> bytes = readFromDescriptor(fd, limit, &readError);
    ::close(fd);
    if (!bytes && error)
        *error = errorText(readError);
    return bytes;
}
