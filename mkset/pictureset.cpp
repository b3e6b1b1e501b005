// SPDX-License-Identifier: GPL-3.0-or-later
#include "mkset/pictureset.h"

#include "mkset/filebatch.h"
#include "mkset/picturereader.h"
#include "setformat/listfileencoder.h"
#include "setformat/nativename.h"
#include "setformat/setnames.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace mkset {

using setformat::splitIntoTiles;
using setformat::squarePicture;
using setformat::TileCount;
using setformat::TilesPerSide;

namespace {

// Long enough for any sensible name, short enough that NAME00.BMP fits a file name.
constexpr qsizetype MaximumNameBytes = 200;

bool checkName(const QByteArray &name, QString *error)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') ||
        name.contains('\0')) {
        *error = QStringLiteral("\"%1\" cannot name a set: it must be a plain file name")
                     .arg(QFile::decodeName(name));
        return false;
    }
    if (!isQtFileName(name)) {
        *error = QStringLiteral("the set name \"%1\" is not UTF-8 text: the game could not "
                                "list or open its files")
                     .arg(QFile::decodeName(name));
        return false;
    }
    if (name.size() > MaximumNameBytes) {
        *error =
            QStringLiteral("the set name is too long (at most %1 bytes)").arg(MaximumNameBytes);
        return false;
    }
    return true;
}

QByteArray bitmapFile(const QImage &tile)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    writer.write(tile);
    return bytes;
}

} // namespace

bool makePictureSet(const SetRequest &request, QString *error)
{
    if (!checkName(request.name, error))
        return false;
    if (!isQtFileName(request.folder)) {
        *error = QStringLiteral("the folder \"%1\" is not UTF-8 text: the game could not open "
                                "a set in it")
                     .arg(QFile::decodeName(request.folder));
        return false;
    }
    if (request.tileSize < MinimumTileSize || request.tileSize > MaximumTileSize) {
        *error = QStringLiteral("the tile size %1 is out of range (%2 to %3 pixels)")
                     .arg(request.tileSize)
                     .arg(MinimumTileSize)
                     .arg(MaximumTileSize);
        return false;
    }
    const std::optional<QByteArray> listFile = setformat::encodeListFile(request.comment, error);
    if (!listFile)
        return false;

    FileBatch batch(request.folder);
    if (!batch.open(error))
        return false;
    const QList<QByteArray> names = setFileNames(request.name);
    // Refused before the picture is read, which takes a while for a large photo.
    const QList<QByteArray> present = batch.existingNames(names);
    if (!request.replace && !present.isEmpty()) {
        *error = batch.refusal(present.first());
        return false;
    }
    batch.add(names.first(), *listFile);

    const int side = request.tileSize * TilesPerSide;
    const QImage picture =
        readPicture(request.picturePath, error, side, request.fit == Fit::Stretch);
    if (picture.isNull())
        return false;
    const QList<QImage> tiles =
        splitIntoTiles(squarePicture(picture, request.fit, side), setformat::SetGrid);
    for (int t = 0; t < TileCount; ++t) {
        const QByteArray bitmap = bitmapFile(tiles.at(t));
        if (bitmap.isEmpty()) {
            *error = QStringLiteral("cannot encode tile %1 as a bitmap").arg(t);
            return false;
        }
        batch.add(names.at(t + 1), bitmap);
    }
    return batch.commit(
        request.replace ? FileBatch::Existing::Replace : FileBatch::Existing::Refuse, error);
}

} // namespace mkset
