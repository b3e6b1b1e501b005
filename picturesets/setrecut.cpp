// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/setrecut.h"

#include "setformat/tilesplit.h"

#include <QPainter>

#include <algorithm>

namespace setrecut {

QSize setTileSize(const grid::SquareGrid &grid, QSize tileSize)
{
    const int board = grid.side() * tileSize.width();
    const int perSide = setformat::TilesPerSide;
    const int side = (board + perSide - 1) / perSide;
    return {side, side};
}

std::vector<std::optional<QImage>> recut(const std::vector<std::optional<QImage>> &setTiles,
                                         const grid::SquareGrid &grid, QSize tileSize)
{
    std::vector<std::optional<QImage>> tiles(std::size_t(grid.cellCount()));
    const auto first = std::find_if(setTiles.cbegin(), setTiles.cend(),
                                    [](const std::optional<QImage> &tile) { return bool(tile); });
    if (first == setTiles.cend())
        return tiles;
    const int part = (*first)->width();
    const grid::SquareGrid &set = setformat::SetGrid;
    QImage whole(set.side() * part, set.side() * part, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        for (int t = 0; t < std::min(set.cellCount(), int(setTiles.size())); ++t) {
            if (const auto &tile = setTiles[std::size_t(t)])
                painter.drawImage(QRect(set.columnOf(t) * part, set.rowOf(t) * part, part, part),
                                  *tile);
        }
    }
    const QImage square =
        setformat::squarePicture(whole, setformat::Fit::Stretch, grid.side() * tileSize.width());
    const QList<QImage> cut = setformat::splitIntoTiles(square, grid);
    for (int t = 0; t < grid.cellCount(); ++t)
        tiles[std::size_t(t)] = cut[t];
    return tiles;
}

} // namespace setrecut
