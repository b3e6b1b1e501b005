// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lines of the list file at path as decodeListFile gives them, reading no more of
// the file than the decoder looks at; nothing when it is no regular file or cannot be
// read. Neither a FIFO nor a device nor an endless file can hold the caller up.
std::optional<QStringList> readListFile(const QString &path);
