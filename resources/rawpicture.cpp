// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/rawpicture.h"

#include <QResource>
#include <QtEndian>

QImage rawPicture(const char *path)
{
    const QResource resource(QString::fromLatin1(path));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < 8)
        return {};
    const uchar *const data = resource.data();
    const auto width = qFromLittleEndian<quint32>(data);
    const auto height = qFromLittleEndian<quint32>(data + 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        resource.size() != 8 + qint64{width} * height * 4)
        return {};
    // the resource lives as long as the program, so the image may borrow its bytes
    return QImage(data + 8, static_cast<int>(width), static_cast<int>(height),
                  static_cast<qsizetype>(width) * 4, QImage::Format_ARGB32);
}
