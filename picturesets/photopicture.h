// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// A photo played as a picture set: cut in memory by the set's rule, nothing written.
struct PhotoTiles {
    QList<QImage> tiles; // tile 0 at the top left, row by row
    QSize pixelSize;     // the photo's own size, upright
};

// Whether path names a picture (by its suffix, in any letter case) that the game
// cuts itself rather than a set's list file.
bool isPhotoFile(const QString &path);

// The name patterns of the pictures Qt can read here, for the file dialog.
QStringList photoPatterns();
// The common kinds among them, by the names players know them by (PNG, JPEG, ...),
// to name the file type briefly.
QStringList commonPhotoKinds();

// Reads the photo at path (a regular file only) and cuts its largest centred square
// into the tiles of grid, each of tileSize, or nothing (with the reason) when it cannot
// be read or would not fit the program's decode budget. Safe to call on any thread.
std::optional<PhotoTiles> readPhotoTiles(const QString &path, QSize tileSize, QString *error,
                                         const grid::SquareGrid &grid = grid::Standard);
