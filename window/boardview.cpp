// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/boardview.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "window/boardgeometry.h"

#include <QPixmap>

#include <algorithm>

using boardgeometry::TileSize;

BoardView::BoardView(QWidget *client)
    : QObject(client)
{
    for (int n = 1; n <= grid::Standard.cellCount(); ++n) {
        Tile &tile = m_tiles[std::size_t(n - 1)];
        tile.panel = new Panel(client);
        tile.panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        tile.panel->resize(TileSize, TileSize);
        tile.panel->setColor(colours::White);

        tile.label = new Label(tile.panel);
        tile.label->setObjectName(QStringLiteral("Label%1").arg(n));
        tile.label->setFont(fonts::gothicDigits(27, true));
        QPalette palette = tile.label->palette();
        palette.setColor(QPalette::WindowText, colours::Black);
        tile.label->setPalette(palette);
        tile.label->setCaption(QString::number(n));
        if (n <= 9)
            tile.label->setGeometry(32, 26, 16, 27);
        else
            tile.label->setGeometry(26, 26, 31, 27);
        tile.label->setAlignment((n == grid::Standard.cellCount() ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignTop);

        // made after the label, so it lies above it and hides the number
        tile.image = new Image(tile.panel);
        tile.image->setObjectName(QStringLiteral("Image%1").arg(n));
        tile.image->setGeometry(0, 0, TileSize, TileSize);

        // a click anywhere on a tile is one click on it; the gap tile takes none
        if (n < grid::Standard.cellCount()) {
            const auto click = [this, n] { Q_EMIT tileClicked(n); };
            connect(tile.panel, &Panel::clicked, this, click);
            connect(tile.label, &Label::clicked, this, click);
            connect(tile.image, &Image::clicked, this, click);
        }
    }
}

QObjectList BoardView::components() const
{
    QObjectList all;
    for (const Tile &tile : m_tiles)
        all << tile.panel << tile.label << tile.image;
    return all;
}

int BoardView::cellOf(int tile) const
{
    const QPoint corner = panel(tile)->pos();
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        if (boardgeometry::cellCorner(p) == corner)
            return p;
    }
    return 0;
}

void BoardView::placeTile(int tile, int position)
{
    panel(tile)->move(boardgeometry::cellCorner(position));
}

void BoardView::showDeal(const board::Board &board)
{
    for (int p = 0; p < grid::Standard.cellCount(); ++p) {
        const int tile = board[std::size_t(p)];
        placeTile(tile, p);
        setPictureShown(tile, tile == p);
    }
}

void BoardView::resetTiles()
{
    for (int t = 0; t < grid::Standard.cellCount(); ++t) {
        placeTile(t, t);
        image(t)->hide();
        label(t)->show();
    }
}

void BoardView::setGapShown(bool shown)
{
    panel(grid::Standard.gapTile())->setVisible(shown);
}

void BoardView::setPictureShown(int tile, bool shown)
{
    image(tile)->setVisible(shown);
}

void BoardView::setPicturesShown(bool shown)
{
    for (int t = 0; t < grid::Standard.cellCount(); ++t)
        setPictureShown(t, shown);
}

bool BoardView::showsPicture(int tile) const
{
    return !image(tile)->isHidden() && image(tile)->hasPicture();
}

int BoardView::pictureRatio() const
{
    return std::max(1, qRound(panel(0)->devicePixelRatioF()));
}

QSize BoardView::pictureSize() const
{
    return image(0)->size() * pictureRatio();
}

void BoardView::showPictures(const std::vector<std::optional<QImage>> &pictures, int ratio)
{
    for (int t = 0; t < grid::Standard.cellCount(); ++t) {
        if (const auto &picture = pictures[std::size_t(t)]) {
            QPixmap pixmap = QPixmap::fromImage(*picture);
            pixmap.setDevicePixelRatio(ratio);
            image(t)->setPicture(pixmap);
        }
    }
    setPicturesShown(true);
}
