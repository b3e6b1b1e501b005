// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Opens path for reading only when it names a regular file. A FIFO, a device, a
// folder or a missing file fails at once: the open itself never blocks, so no file
// in a picture folder can hold the game up before a byte is read.
std::unique_ptr<QFile> openRegularFile(const QString &path);
