// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board: resetting it and loading the picture set, and showing
// what a click on a tile did.
#include "app/boardclient.h"
#include "app/boardsentences.h"
#include "app/gamewords.h"
#include "app/mainwindow.h"
#include "game/countertext.h"
#include "picturesets/tilepicture.h"
#include "setformat/filelookup.h"
#include "setformat/setnames.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QPixmap>

#include <algorithm>

using board::CellLeft;
using board::CellTop;

void TForm1::placeTile(int tile, int position)
{
    tilePanel(tile)->move(CellLeft[position], CellTop[position]);
}

void TForm1::Setpanel()
{
    resetTiles();
    QStringList paths;
    for (int i = 0; i < grid::Standard.cellCount(); ++i)
        paths << findFileIgnoringCase(QString(), pictureFileName(BaseName, i));
    const int ratio = pictureRatio();
    applyPictures(readTilePictures(paths, tileImage(0)->size() * ratio), ratio);
}

// Every tile home with its number showing, its picture hidden until all are read.
void TForm1::resetTiles()
{
    m_game.resetBoard();
    for (int i = 0; i < grid::Standard.cellCount(); ++i) {
        placeTile(i, i);
        tileImage(i)->hide();
        tileLabel(i)->show();
    }
}

// Pictures are read at the screen's own resolution and drawn at the tile's size.
int TForm1::pictureRatio() const
{
    return std::max(1, qRound(devicePixelRatio()));
}

void TForm1::applyPictures(const std::vector<std::optional<QImage>> &pictures, int ratio)
{
    for (int i = 0; i < grid::Standard.cellCount(); ++i) {
        // a picture that can't be read leaves the tile with the one it had
        if (const auto &picture = pictures[static_cast<std::size_t>(i)]) {
            QPixmap pixmap = QPixmap::fromImage(*picture);
            pixmap.setDevicePixelRatio(ratio);
            tileImage(i)->setPicture(pixmap);
        }
    }
    // all parts appear together, as one picture
    for (int i = 0; i < grid::Standard.cellCount(); ++i)
        tileImage(i)->show();
    describeBoard();
}

std::uint8_t TForm1::Where(const QString &panelName) const
{
    std::uint8_t position = 0;
    for (int i = 0; i < grid::Standard.cellCount(); ++i) {
        if (tilePanel(m_game.board()[i])->objectName() == panelName)
            position = static_cast<std::uint8_t>(i);
    }
    return position;
}

void TForm1::PanelClick(int number)
{
    Changepos(Where(tilePanel(number - 1)->objectName()));
}

void TForm1::Changepos(std::uint8_t p)
{
    const int tile = m_game.board()[p];
    play(m_game.click(p), BoardSentences::cannotMove(tile));
}

// An arrow key moves the tile beside the gap into it, under the rules of a click on
// that tile; outside a game the keys do nothing.
bool TForm1::boardKeyPressed(int key)
{
    static constexpr std::pair<int, board::Direction> Keys[] = {
        {Qt::Key_Up, board::Direction::Up},
        {Qt::Key_Down, board::Direction::Down},
        {Qt::Key_Left, board::Direction::Left},
        {Qt::Key_Right, board::Direction::Right},
    };
    for (const auto &[code, direction] : Keys) {
        if (code == key) {
            play(m_game.slide(direction), BoardSentences::nothingToSlide(direction));
            return true;
        }
    }
    return false;
}

// What a slide or a refusal did is told at once, with the counters.
void TForm1::play(const game::ClickOutcome &outcome, const QString &refusal)
{
    if (outcome.ignored)
        return;
    if (outcome.slide) {
        // a hint searched on the board before this slide no longer fits it
        cancelHint();
        AfterMove(outcome);
    } else if (outcome.cue)
        Sound(*outcome.cue); // the tile has no gap beside it
    describeBoard();
    const QString sentence =
        outcome.slide ? BoardSentences::moved(*outcome.slide, outcome.pictureShown) : refusal;
    m_client->announce(sentence + u' ' + BoardSentences::moveCount(m_game.moves()));
    Check();
}

// Each cell tells a screen reader the tile on it, its cell and whether its picture
// shows.
BoardClient::CellText TForm1::cellText(int position) const
{
    const game::CellFacts cell = m_game.cellAt(position);
    if (cell.gap)
        return {BoardSentences::cellName(cell), QString()};
    const Image *const image = tileImage(cell.tile);
    return {BoardSentences::cellName(cell),
            BoardSentences::pictureState(!image->isHidden() && image->hasPicture())};
}

void TForm1::describeBoard()
{
    m_client->cellsChanged();
}

// The slid tile and the gap are placed from the board; the cue starts before the
// tile's picture changes.
void TForm1::AfterMove(const game::ClickOutcome &outcome)
{
    const game::Slide &slide = *outcome.slide;
    placeTile(slide.tile, slide.to);
    placeTile(grid::Standard.gapTile(), slide.from);
    Sound(*outcome.cue);
    tileImage(slide.tile)->setVisible(outcome.pictureShown);
    Panel19->setCaption(GameWords::moveCaption(m_game.moves()));
}
