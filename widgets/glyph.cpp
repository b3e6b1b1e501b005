// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/glyph.h"

QList<QImage> glyphImages(const QImage &strip, int imageCount)
{
    QList<QImage> images;
    if (strip.isNull() || imageCount < 1)
        return images;
    QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    const int width = argb.width() / imageCount;
    for (int i = 0; i < imageCount; ++i)
        images.append(argb.copy(i * width, 0, width, argb.height()));
    return images;
}
