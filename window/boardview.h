// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"
#include "window/tileresolution.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class Image;
class Label;
class Panel;
class QWidget;

// The board on the screen: each tile a panel with its number and, above the number,
// its picture, placed on its cell by the window's pixel geometry. It shows what it is
// told; the model decides where a tile stands. A board of another side is made afresh,
// its tiles named as the standard board's are. The board fills the square it is
// given, its tiles and numbers drawn for the size that leaves them.
class BoardView : public QObject {
    Q_OBJECT
public:
    // What the board shows: each tile's cell and whether its picture shows, and the gap.
    struct Shown {
        std::vector<int> cells;
        std::vector<bool> pictures;
        bool gap = false;
    };

    // Makes the standard board's sixteen tiles on the client area, tile 0 first.
    explicit BoardView(QWidget *client);

    const grid::SquareGrid &grid() const { return m_grid; }
    // A board of this side: the tiles of the last one are deleted later and new ones
    // made, home and showing their numbers. Nothing changes for the side shown already.
    void setGrid(const grid::SquareGrid &grid);
    // Every tile shows its picture, its number small in a corner above it; off, a tile
    // shows its picture only when told, and then no number.
    void setPicturesOnEveryTile(bool on);
    // The square the board fills in the client area (boardgeometry::FirstBoard until
    // told otherwise): every tile is resized and placed on its cell again, its picture
    // stretched until showPictures() brings it at its new size.
    void setBoardRect(const QRect &board);
    QRect boardRect() const { return m_board; }
    // Where the cell at position p stands on the board as it is now.
    QRect cellRect(int position) const;

    // Panel, label and picture of each tile in turn, as they were made.
    QObjectList components() const;
    Panel *panel(int tile) const { return m_tiles.at(std::size_t(tile)).panel; }
    Label *label(int tile) const { return m_tiles.at(std::size_t(tile)).label; }
    Image *image(int tile) const { return m_tiles.at(std::size_t(tile)).image; }

    // The cell the tile was last placed on.
    int cellOf(int tile) const { return m_cells.at(std::size_t(tile)); }
    void placeTile(int tile, int position);
    // Every tile on its cell of the board; a picture shows on each tile at home.
    void showDeal(const board::Board &board);
    // Every tile home with its number showing, its picture hidden until all are read.
    void resetTiles();
    void setGapShown(bool shown);
    void setPictureShown(int tile, bool shown);
    void setPicturesShown(bool shown);
    // What the board shows now, and the board shown as it was.
    Shown shown() const;
    void show(const Shown &shown);
    // Whether a screen reader is told that the tile shows its picture.
    bool showsPicture(int tile) const;

    // Pictures are read at the screen's own resolution and drawn at the tile's size.
    int pictureRatio() const;
    QSize pictureSize() const;
    // The tiles' pictures at ratio device pixels a pixel; a picture missing leaves its
    // tile with the one it had. All appear together, as one picture.
    void showPictures(const std::vector<std::optional<QImage>> &pictures, TileResolution madeFor);
    // The same pictures at another resolution, each tile showing or hiding its own as
    // it did.
    void replacePictures(const std::vector<std::optional<QImage>> &pictures,
                         TileResolution madeFor);
    // The size in device pixels the pictures shown were made for.
    QSize picturesMadeFor() const { return m_picturesSize; }

Q_SIGNALS:
    // A click on tile number 1..15 (or as many as the board has), on its panel, number
    // or picture.
    void tileClicked(int number);

private:
    struct Tile {
        Panel *panel = nullptr;
        Label *label = nullptr;
        Image *image = nullptr;
    };
    void makeTiles();
    void sizeTile(const Tile &tile) const;
    void layOutNumber(const Tile &tile, int number) const;
    int tileSide() const;

    QWidget *m_client;
    grid::SquareGrid m_grid = grid::Standard;
    QRect m_board;
    bool m_picturesOnEveryTile = false;
    std::vector<Tile> m_tiles;
    std::vector<int> m_cells; // each tile's cell
    // each tile's picture as last told to show or hide, which the switch of every
    // tile's picture leaves to come back to
    std::vector<bool> m_picturesShown;
    QSize m_picturesSize;
};
