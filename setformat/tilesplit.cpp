// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/tilesplit.h"

#include <QPainter>

namespace setformat {

namespace {

QRect sourceRect(const QSize &size, Fit fit)
{
    if (fit == Fit::Stretch)
        return QRect(QPoint(0, 0), size);
    const int side = std::min(size.width(), size.height());
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

} // namespace

QImage squarePicture(const QImage &picture, Fit fit, int side)
{
    const QRect source = sourceRect(picture.size(), fit);
    QImage part = picture.copy(source);
    if (part.size() != QSize(side, side))
        part = part.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!part.hasAlphaChannel())
        return part.convertToFormat(QImage::Format_RGB32);

    QImage opaque(side, side, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, part);
    return opaque;
}

QList<QImage> splitIntoTiles(const QImage &square, const grid::SquareGrid &grid)
{
    const int tile = square.width() / grid.side();
    QList<QImage> tiles;
    tiles.reserve(grid.cellCount());
    for (int t = 0; t < grid.cellCount(); ++t)
        tiles.append(square.copy(grid.columnOf(t) * tile, grid.rowOf(t) * tile, tile, tile));
    return tiles;
}

} // namespace setformat
