// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Opens path for reading only when it names a regular file. A FIFO, a device, a
// folder or a missing file fails at once: the open itself never blocks, so no file
// in a picture folder can hold the game up before a byte is read.
std::unique_ptr<QFile> openRegularFile(const QString &path);

// The same for a path given as the bytes the file system knows it by; -1 and errno
// on failure (ENOENT, or EINVAL for anything but a regular file).
int openRegularFileDescriptor(const QByteArray &nativePath);

// At most limit bytes from fd's position on, fewer when the file ends first; nothing,
// with errno in error, when a read fails. Leaves fd open.
std::optional<QByteArray> readFromDescriptor(int fd, qsizetype limit, int *error);

// At most limit bytes from the start of the regular file at nativePath, or nothing,
// with the reason, when it cannot be opened (see above) or read.
std::optional<QByteArray> readRegularFile(const QByteArray &nativePath, qsizetype limit,
                                          QString *error = nullptr);
