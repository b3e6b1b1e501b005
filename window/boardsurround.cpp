// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/boardsurround.h"

#include "widgets/colours.h"
#include "window/boardgeometry.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

// Paints the room round the board navy, leaving out the board and a one-line ring about it, where
// the client's own background shows through as the frame.
BoardSurround::BoardSurround(QWidget *client)
    : QWidget(client)
{
    setObjectName(QStringLiteral("BoardSurround"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void BoardSurround::setBoard(const QRect &room, const QRect &board)
{
    if (room == geometry() && board == m_board)
        return;
    m_board = board;
    setGeometry(room);
    // When only the board moves, the geometry stays the same and would bring no repaint by itself.
    update();
}

bool BoardSurround::shows() const
{
    const int line = boardgeometry::LineWidth;
    // At the first size the 323-pixel board grows to 325 here and covers the room, giving false.
    const QRect framed = m_board.adjusted(-line, -line, line, line);
    return !framed.contains(geometry());
}

void BoardSurround::paintEvent(QPaintEvent *event)
{
    const int line = boardgeometry::LineWidth;
    // Shifted from the client's pixels to this widget's own, which the event's region uses.
    const QRect framed = m_board.adjusted(-line, -line, line, line).translated(-pos());
    const QRegion ground = event->region().subtracted(framed);
    if (ground.isEmpty())
        return;
    QPainter painter(this);
    for (const QRect &part : ground)
        painter.fillRect(part, colours::Navy); // dark against the grey and the white
}
