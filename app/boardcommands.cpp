// The main window's board: resetting it and loading the picture set, and sliding a
// clicked tile into the gap.
#include "widgets/image.h"
#include "widgets/label.h"
#include "app/mainwindow.h"
#include "widgets/panel.h"
#include "game/countertext.h"
#include "game/gamerules.h"
#include "picturesets/tilepicture.h"
#include "setformat/filelookup.h"
#include "setformat/setnames.h"

#include <QPixmap>

#include <utility>

using board::CellLeft;
using board::CellTop;

void TForm1::placeTile(int tile, int position)
{
    tilePanel(tile)->move(CellLeft[position], CellTop[position]);
}

void TForm1::Setpanel()
{
    for (int i = 0; i < board::CellCount; ++i) {
        Board[i] = static_cast<std::int16_t>(i);
        placeTile(i, i);
        tileImage(i)->hide();
        tileLabel(i)->show();
        // a picture that can't be read leaves the tile with the one it had
        const QString path = findFileIgnoringCase(QString(), pictureFileName(BaseName, i));
        if (const auto picture = readTilePicture(path, tileImage(i)->size()))
            tileImage(i)->setPicture(QPixmap::fromImage(*picture));
    }
    // all parts appear together, as one picture
    for (int i = 0; i < board::CellCount; ++i)
        tileImage(i)->show();
}

std::uint8_t TForm1::Where(const QString &panelName) const
{
    std::uint8_t position = 0;
    for (int i = 0; i < board::CellCount; ++i) {
        if (tilePanel(Board[i])->objectName() == panelName)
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
    if (!Playing)
        return;
    if (p < board::CellCount) {
        if (const auto direction = board::slideTowardsGap(Board, p))
            slide(p, *direction);
        else
            Sound(QStringLiteral("Chord.wav"));
    }
    Check();
}

// The clicked tile and the gap tile trade the one coordinate that differs.
void TForm1::slide(std::uint8_t p, board::Direction direction)
{
    const auto q = static_cast<std::uint8_t>(board::target(p, direction));
    Panel *const tile = tilePanel(Board[p]);
    Panel *const gap = tilePanel(Board[q]);
    const bool across = direction == board::Direction::Left || direction == board::Direction::Right;
    if (across) {
        const int a = tile->x();
        tile->move(gap->x(), tile->y());
        gap->move(a, gap->y());
    } else {
        const int a = tile->y();
        tile->move(tile->x(), gap->y());
        gap->move(gap->x(), a);
    }
    std::swap(Board[p], Board[q]);
    AfterMove(q);
}

void TForm1::AfterMove(std::uint8_t q)
{
    const int t = Board[q];
    const bool home = Where(tilePanel(t)->objectName()) == t;
    if (home) {
        Sound(QStringLiteral("Ding.wav"));
        tileImage(t)->show();
    } else {
        Sound(QStringLiteral("Click.wav"));
        tileImage(t)->hide();
    }
    Moves = gamerules::nextMoveCount(Moves);
    Panel19->setCaption(moveCaption(Moves));
}
