// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads the picture file at path (a regular file, opened by exactly that name) and
// returns it stretched to size, or nothing when the file is missing, not a regular
// file, not a readable picture or too large to decode. Windows bitmaps are streamed
// straight into the result; other formats a set holds under a bitmap's name go
// through Qt's readers, within the program's decode budget (setformat/decodebudget.h).
std::optional<QImage> readTilePicture(const QString &path, QSize size);

// Reads every file of paths as readTilePicture does, at once on a thread pool unless
// the files are small; the results come back in the order of paths.
std::vector<std::optional<QImage>> readTilePictures(const QStringList &paths, QSize size);
