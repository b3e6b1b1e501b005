// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

class Image;
class Label;
class Panel;
class QWidget;

// The board on the screen: each tile a panel with its number and, above the number,
// its picture, placed on its cell by the window's pixel geometry. It shows what it is
// told; the model decides where a tile stands.
class BoardView : public QObject {
    Q_OBJECT
public:
    // Makes the sixteen tiles on the client area, tile 0 first.
    explicit BoardView(QWidget *client);

    // Panel, label and picture of each tile in turn, as they were made.
    QObjectList components() const;
    Panel *panel(int tile) const { return m_tiles.at(std::size_t(tile)).panel; }
    Label *label(int tile) const { return m_tiles.at(std::size_t(tile)).label; }
    Image *image(int tile) const { return m_tiles.at(std::size_t(tile)).image; }

    // The cell the tile's panel stands on.
    int cellOf(int tile) const;
    void placeTile(int tile, int position);
    // Every tile on its cell of the board; a picture shows on each tile at home.
    void showDeal(const board::Board &board);
    // Every tile home with its number showing, its picture hidden until all are read.
    void resetTiles();
    void setGapShown(bool shown);
    void setPictureShown(int tile, bool shown);
    void setPicturesShown(bool shown);
    // Whether a screen reader is told that the tile shows its picture.
    bool showsPicture(int tile) const;

    // Pictures are read at the screen's own resolution and drawn at the tile's size.
    int pictureRatio() const;
    QSize pictureSize() const;
    // The tiles' pictures at ratio device pixels a pixel; a picture missing leaves its
    // tile with the one it had. All appear together, as one picture.
    void showPictures(const std::vector<std::optional<QImage>> &pictures, int ratio);

Q_SIGNALS:
    // A click on tile number 1..15, on its panel, number or picture.
    void tileClicked(int number);

private:
    struct Tile {
        Panel *panel = nullptr;
        Label *label = nullptr;
        Image *image = nullptr;
    };
    std::array<Tile, grid::Standard.cellCount()> m_tiles{};
};
