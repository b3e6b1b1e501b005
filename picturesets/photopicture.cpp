// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/photopicture.h"

#include "setformat/regularfile.h"
#include "setformat/tilesplit.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

// A photo may take this much once decoded at full size: a 50-megapixel PNG fits.
constexpr qint64 DecodeBudgetBytes = qint64{256} * 1024 * 1024;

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

bool isPhotoFile(const QString &path)
{
    const QString suffix = suffixOf(path);
    return !suffix.isEmpty() && suffix != QLatin1String("lst") &&
           QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

std::optional<PhotoTiles> readPhotoTiles(const QString &path, QSize tileSize, QString *error)
{
    const auto fail = [error](const QString &reason) {
        *error = reason;
        return std::nullopt;
    };
    const auto file = openRegularFile(path);
    if (!file)
        return fail(QStringLiteral("It is not a file that can be opened."));
    QImageReader reader(file.get());
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isEmpty())
        return fail(QStringLiteral("It is not a picture this program can read."));

    const int boardSide = tileSize.width() * setformat::TilesPerSide;
    const QSize decoded =
        reader.supportsOption(QImageIOHandler::ScaledSize) ? decodeSize(full, boardSide) : full;
    if (qint64{decoded.width()} * decoded.height() * 4 > DecodeBudgetBytes)
        return fail(QStringLiteral("At %1 x %2 pixels it is too large to open.")
                        .arg(full.width())
                        .arg(full.height()));
    if (decoded != full)
        reader.setScaledSize(decoded);
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(reader.errorString());

    // rotated upright, a portrait photo is taller than it is stored
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QImage square = setformat::squarePicture(picture, setformat::Fit::Crop, boardSide);
    return PhotoTiles{setformat::splitIntoTiles(square), turned ? full.transposed() : full};
}
