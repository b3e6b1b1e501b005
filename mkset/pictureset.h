// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setformat/tilesplit.h"

#include <QString>
#include <QStringList>

namespace mkset {

using setformat::Fit;

inline constexpr int DefaultTileSize = 80;
inline constexpr int MinimumTileSize = 4;
inline constexpr int MaximumTileSize = 1024;

// What one run of the tool makes: NAME.LST and NAME00.BMP ... NAME15.BMP in a folder.
struct SetRequest {
    QString picturePath;
    QString name;
    QString folder = QStringLiteral(".");
    QString comment;
    Fit fit = Fit::Crop;
    int tileSize = DefaultTileSize;
    bool replace = false;
};

// The file names of a set, the list file first, then the pictures of tiles 0 to 15.
QStringList setFileNames(const QString &name);

// Makes the set; on failure nothing is left in the folder and the reason is one line.
bool makePictureSet(const SetRequest &request, QString *error);

} // namespace mkset
