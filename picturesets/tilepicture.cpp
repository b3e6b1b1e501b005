// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/tilepicture.h"

#include "picturesets/bitmapreader.h"
#include "setformat/regularfile.h"

#include <QImageReader>
#include <QSemaphore>
#include <QtConcurrent>

namespace {

constexpr int MegaByte = 1024 * 1024;
// What all the pictures that Qt's readers decode at one time may take together.
constexpr int DecodeBudgetMegabytes = 64;

QSemaphore &decodeBudget()
{
    static QSemaphore budget(DecodeBudgetMegabytes);
    return budget;
}

std::optional<QImage> readOtherPicture(QIODevice &device, QSize size)
{
    QImageReader reader(&device);
    const QSize full = reader.size();
    if (full.isEmpty())
        return std::nullopt;
    const qint64 bytes = qint64{full.width()} * full.height() * 4;
    if (bytes > qint64{DecodeBudgetMegabytes} * MegaByte)
        return std::nullopt;
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && full.width() >= size.width() &&
        full.height() >= size.height())
        reader.setScaledSize(size);
    const int megabytes = static_cast<int>((bytes + MegaByte - 1) / MegaByte);
    decodeBudget().acquire(megabytes);
    const QSemaphoreReleaser release(decodeBudget(), megabytes);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

std::optional<QImage> readTilePicture(const QString &path, QSize size)
{
    const auto file = openRegularFile(path);
    if (!file)
        return std::nullopt;
    if (looksLikeBitmap(*file))
        return readBitmap(*file, size);
    return readOtherPicture(*file, size);
}

std::vector<std::optional<QImage>> readTilePictures(const QStringList &paths, QSize size)
{
    return QtConcurrent::blockingMapped<std::vector<std::optional<QImage>>>(
        paths, [size](const QString &path) { return readTilePicture(path, size); });
}
