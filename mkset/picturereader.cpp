// SPDX-License-Identifier: GPL-3.0-or-later
#include "mkset/picturereader.h"

#include <QFileInfo>
#include <QImageReader>

namespace mkset {

namespace {

// The size to draw a vector picture of the given size at.
QSize renderSize(const QSize &size, int square, bool stretch)
{
    if (stretch)
        return {square, square};
    return size.scaled(square, square, Qt::KeepAspectRatioByExpanding);
}

} // namespace

QImage readPicture(const QString &path, QString *error, int square, bool stretch)
{
    const auto fail = [&](const QString &reason) {
        *error = QStringLiteral("cannot read the picture %1: %2").arg(path, reason);
        return QImage();
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("no such file"));
    if (!info.isFile())
        return fail(QStringLiteral("not a file"));

    QImageReader::setAllocationLimit(PictureAllocationLimitMB);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Qt would refuse it as well, with a vaguer reason.
    const QSize size = reader.size();
    if (size.isValid() &&
        qint64(size.width()) * size.height() * 4 > qint64(PictureAllocationLimitMB) * 1024 * 1024)
        return fail(QStringLiteral("%1 x %2 pixels is too large (more than %3 MB decoded)")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(PictureAllocationLimitMB));
    const QByteArray format = reader.format();
    if (square > 0 && size.isValid() && (format == "svg" || format == "svgz"))
        reader.setScaledSize(renderSize(size, square, stretch));
    QImage picture;
    if (!reader.read(&picture))
        return fail(reader.errorString());
    if (picture.isNull())
        return fail(QStringLiteral("the picture is empty"));
    return picture;
}

} // namespace mkset
