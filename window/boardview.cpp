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

namespace {

// The standard board's number, as big as its tile takes; another side's scales with
// its tile, and a number over a picture is a third of that, in a corner.
constexpr int StandardDigits = 27;

int digitHeight(int tileSize, bool overPicture)
{
    const int full = StandardDigits * tileSize / boardgeometry::TileSize;
    return std::max(9, overPicture ? full * 2 / 5 : full);
}

// The standard board's controls keep their names, Panel1 to Panel16 and so on; another
// side's are named apart, as Panel17 to Panel20 already name the bars.
QString controlName(const grid::SquareGrid &grid, const char *kind, int number)
{
    const QString name = QLatin1String(kind) + QString::number(number);
    return grid == grid::Standard ? name : QStringLiteral("Tile") + name;
}

} // namespace

BoardView::BoardView(QWidget *client)
    : QObject(client)
    , m_client(client)
    , m_board(boardgeometry::FirstBoard)
{
    makeTiles();
}

int BoardView::tileSide() const
{
    return boardgeometry::tileSize(m_grid, m_board.width());
}

QRect BoardView::cellRect(int position) const
{
    return boardgeometry::cellRect(position, m_grid, m_board);
}

void BoardView::makeTiles()
{
    m_tiles.resize(std::size_t(m_grid.cellCount()));
    m_cells.resize(m_tiles.size());
    m_picturesShown.assign(m_tiles.size(), false);
    for (int n = 1; n <= m_grid.cellCount(); ++n) {
        Tile &tile = m_tiles[std::size_t(n - 1)];
        m_cells[std::size_t(n - 1)] = n - 1;
        tile.panel = new Panel(m_client);
        tile.panel->setObjectName(controlName(m_grid, "Panel", n));
        tile.panel->setColor(colours::White);

        tile.label = new Label(tile.panel);
        tile.label->setObjectName(controlName(m_grid, "Label", n));
        QPalette palette = tile.label->palette();
        palette.setColor(QPalette::WindowText, colours::Black);
        palette.setColor(QPalette::Window, colours::White);
        tile.label->setPalette(palette);
        tile.label->setCaption(QString::number(n));

        // made after the label, so it lies above it and hides the number
        tile.image = new Image(tile.panel);
        tile.image->setObjectName(controlName(m_grid, "Image", n));
        sizeTile(tile);
        layOutNumber(tile, n);
        if (m_picturesOnEveryTile)
            tile.label->raise();

        // a click anywhere on a tile is one click on it; the gap tile takes none
        if (n < m_grid.cellCount()) {
            const auto click = [this, n] { Q_EMIT tileClicked(n); };
            connect(tile.panel, &Panel::clicked, this, click);
            connect(tile.label, &Label::clicked, this, click);
            connect(tile.image, &Image::clicked, this, click);
        }
    }
}

void BoardView::sizeTile(const Tile &tile) const
{
    const int size = tileSide();
    tile.panel->resize(size, size);
    tile.image->setGeometry(0, 0, size, size);
}

// The standard board at the first size keeps its numbers where they always stood; over
// a picture, on a board of another side or of another size, a number is centred on its
// tile or sits in its top-left corner.
void BoardView::layOutNumber(const Tile &tile, int number) const
{
    Label *const label = tile.label;
    const bool overPicture = m_picturesOnEveryTile;
    label->setAutoFillBackground(overPicture);
    if (m_grid == grid::Standard && tileSide() == boardgeometry::TileSize && !overPicture) {
        label->setFont(fonts::gothicDigits(StandardDigits, true));
        if (number <= 9)
            label->setGeometry(32, 26, 16, 27);
        else
            label->setGeometry(26, 26, 31, 27);
        label->setAlignment((number == m_grid.cellCount() ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignTop);
        return;
    }
    const int size = tileSide();
    const int height = digitHeight(size, overPicture);
    label->setFont(fonts::gothicDigits(height, true));
    if (overPicture) {
        const QSize text = label->sizeHint();
        label->setGeometry(0, 0, text.width() + 2, text.height());
        label->setAlignment(Qt::AlignCenter);
    } else {
        label->setGeometry(0, 0, size, size);
        label->setAlignment(Qt::AlignCenter);
    }
}

void BoardView::setGrid(const grid::SquareGrid &grid)
{
    if (grid == m_grid)
        return;
    // out of the window at once, so that nothing finds or paints them before they go
    for (const Tile &tile : m_tiles) {
        tile.panel->hide();
        tile.panel->setParent(nullptr);
        tile.panel->deleteLater();
    }
    m_tiles.clear();
    m_cells.clear();
    m_grid = grid;
    makeTiles();
    for (const Tile &tile : m_tiles)
        tile.panel->show();
    resetTiles();
}

void BoardView::setPicturesOnEveryTile(bool on)
{
    if (on == m_picturesOnEveryTile)
        return;
    m_picturesOnEveryTile = on;
    for (int t = 0; t < m_grid.cellCount(); ++t) {
        layOutNumber(m_tiles[std::size_t(t)], t + 1);
        if (on)
            label(t)->raise();
        else
            image(t)->raise();
        image(t)->setVisible(on || m_picturesShown[std::size_t(t)]);
    }
}

void BoardView::setBoardRect(const QRect &board)
{
    if (board == m_board)
        return;
    const bool resized = board.size() != m_board.size();
    m_board = board;
    for (int t = 0; t < m_grid.cellCount(); ++t) {
        const Tile &tile = m_tiles[std::size_t(t)];
        if (resized) {
            sizeTile(tile);
            layOutNumber(tile, t + 1);
        }
        placeTile(t, cellOf(t));
    }
}

QObjectList BoardView::components() const
{
    QObjectList all;
    for (const Tile &tile : m_tiles)
        all << tile.panel << tile.label << tile.image;
    return all;
}

void BoardView::placeTile(int tile, int position)
{
    m_cells.at(std::size_t(tile)) = position;
    panel(tile)->move(cellRect(position).topLeft());
}

void BoardView::showDeal(const board::Board &board)
{
    for (int p = 0; p < m_grid.cellCount(); ++p) {
        const int tile = board[std::size_t(p)];
        placeTile(tile, p);
        setPictureShown(tile, tile == p);
    }
}

void BoardView::resetTiles()
{
    for (int t = 0; t < m_grid.cellCount(); ++t) {
        placeTile(t, t);
        m_picturesShown[std::size_t(t)] = false;
        image(t)->hide();
        label(t)->show();
    }
}

void BoardView::setGapShown(bool shown)
{
    panel(m_grid.gapTile())->setVisible(shown);
}

void BoardView::setPictureShown(int tile, bool shown)
{
    m_picturesShown.at(std::size_t(tile)) = shown;
    image(tile)->setVisible(shown || m_picturesOnEveryTile);
}

void BoardView::setPicturesShown(bool shown)
{
    for (int t = 0; t < m_grid.cellCount(); ++t)
        setPictureShown(t, shown);
}

BoardView::Shown BoardView::shown() const
{
    Shown shown;
    for (int t = 0; t < m_grid.cellCount(); ++t) {
        shown.cells.push_back(cellOf(t));
        shown.pictures.push_back(!image(t)->isHidden());
    }
    shown.gap = !panel(m_grid.gapTile())->isHidden();
    return shown;
}

void BoardView::show(const Shown &shown)
{
    for (int t = 0; t < m_grid.cellCount(); ++t) {
        placeTile(t, shown.cells.at(std::size_t(t)));
        m_picturesShown[std::size_t(t)] = shown.pictures.at(std::size_t(t));
        image(t)->setVisible(shown.pictures.at(std::size_t(t)));
    }
    setGapShown(shown.gap);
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

void BoardView::showPictures(const std::vector<std::optional<QImage>> &pictures,
                             TileResolution madeFor)
{
    replacePictures(pictures, madeFor);
    setPicturesShown(true);
}

void BoardView::replacePictures(const std::vector<std::optional<QImage>> &pictures,
                                TileResolution madeFor)
{
    // the tiles may have grown while the pictures were read: those are read again
    m_picturesSize = madeFor.size;
    const int count = std::min(m_grid.cellCount(), int(pictures.size()));
    for (int t = 0; t < count; ++t) {
        if (const auto &picture = pictures[std::size_t(t)]) {
            QPixmap pixmap = QPixmap::fromImage(*picture);
            pixmap.setDevicePixelRatio(madeFor.ratio);
            image(t)->setPicture(pixmap);
        }
    }
}
