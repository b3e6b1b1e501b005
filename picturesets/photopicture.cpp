// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/photopicture.h"

#include "files/regularfile.h"
#include "grid/squaregrid.h"
#include "setformat/decodebudget.h"
#include "setformat/svgcontents.h"
#include "setformat/tilesplit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace {

QString suffixOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

// The size to decode at: where the format can scale while decoding (JPEG), no
// smaller than twice the board so the cut stays sharp.
QSize decodeSize(QSize full, int boardSide)
{
    const int shorter = std::min(full.width(), full.height());
    const int wanted = 2 * boardSide;
    if (shorter <= wanted)
        return full;
    return full.scaled(full * wanted / shorter, Qt::KeepAspectRatio);
}

} // namespace

QStringList photoPatterns()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return patterns;
}

QStringList commonPhotoKinds()
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList kinds;
    for (const auto &[format, name] :
         {std::pair{"png", "PNG"}, std::pair{"jpg", "JPEG"}, std::pair{"bmp", "BMP"},
          std::pair{"gif", "GIF"}, std::pair{"webp", "WebP"}}) {
        if (readable.contains(QByteArray(format)))
            kinds << QString::fromLatin1(name);
    }
    return kinds;
}

bool isPhotoFile(const QString &path)
{
    const QString suffix = suffixOf(path);
    return !suffix.isEmpty() && suffix != QLatin1String("lst") &&
           QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

std::optional<PhotoTiles> readPhotoTiles(const QString &path, QSize tileSize, QString *error,
                                         const grid::SquareGrid &grid)
{
    const auto fail = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };
    const auto file = files::openRegularFile(path);
    if (!file)
        return fail(
            QCoreApplication::translate("PhotoPicture", "It is not a file that can be opened."));
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    if (!setformat::mayDecode(reader))
        return fail(QCoreApplication::translate(
            "PhotoPicture", "It refers to other files, which this program does not open."));
    const QSize full = reader.size();
    const int boardSide = tileSize.width() * grid.side();
    if (!full.isEmpty() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        if (const QSize decoded = decodeSize(full, boardSide); decoded != full)
            reader.setScaledSize(decoded);
    }
    const setformat::DecodeAdmission admission = setformat::admitDecode(reader);
    if (admission.refusal() == setformat::DecodeAdmission::Refusal::NoSize)
        return fail(QCoreApplication::translate("PhotoPicture",
                                                "It is not a picture this program can read."));
    if (!admission.admitted())
        return fail(QCoreApplication::translate("PhotoPicture",
                                                "At %1 x %2 pixels it is too large to open.")
                        .arg(admission.size().width())
                        .arg(admission.size().height()));
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(reader.errorString());

    // rotated upright, a portrait photo is taller than it is stored
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QImage square = setformat::squarePicture(picture, setformat::Fit::Crop, boardSide);
    return PhotoTiles{setformat::splitIntoTiles(square, grid), turned ? full.transposed() : full};
}
