// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/iconsizes.h"

#include "resources/pictures.h"

#include <QColor>
#include <QPixmap>

#include <algorithm>

namespace IconSizes {

QImage scaled(const QImage &icon, int size)
{
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    const int side = std::max(source.width(), source.height());
    if (side <= 0 || size <= 0)
        return {};
    if (size % side == 0)
        return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Blocks of at least four pixels per target pixel, then a smooth reduction.
    const int blocks = (4 * size + side - 1) / side;
    return source
        .scaled(side * blocks, side * blocks, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon applicationIcon()
{
    const QImage icon(QString::fromLatin1(Pictures::MainIcon));
    QIcon result;
    for (const int size : Sizes)
        result.addPixmap(QPixmap::fromImage(scaled(icon, size)));
    return result;
}

QString toSvg(const QImage &icon)
{
    const QImage source = icon.convertToFormat(QImage::Format_ARGB32);
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                 "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
                                 "shape-rendering=\"crispEdges\">\n")
                      .arg(source.width())
                      .arg(source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width();) {
            const QRgb colour = source.pixel(x, y);
            int end = x + 1;
            while (end < source.width() && source.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) > 0) {
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" "
                                      "fill=\"%4\"")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(QColor(colour).name(QColor::HexRgb));
                if (qAlpha(colour) < 255)
                    svg += QStringLiteral(" fill-opacity=\"%1\"").arg(qAlpha(colour) / 255.0);
                svg += QStringLiteral("/>\n");
            }
            x = end;
        }
    }
    return svg + QStringLiteral("</svg>\n");
}

} // namespace IconSizes
