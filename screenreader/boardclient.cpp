// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/boardclient.h"

#include "game/board.h"

#include <QKeyEvent>

namespace {

// Ctrl with an arrow key moves the current cell without sliding anything; the cell
// stops at the edges of the board.
int neighbour(const grid::SquareGrid &grid, int position, int key)
{
    using grid::Direction;
    const auto step = [&grid, position](Direction d) {
        return grid.neighbour(position, d).value_or(position);
    };
    switch (key) {
    case Qt::Key_Left:
        return step(Direction::Left);
    case Qt::Key_Right:
        return step(Direction::Right);
    case Qt::Key_Up:
        return step(Direction::Up);
    case Qt::Key_Down:
        return step(Direction::Down);
    default:
        return -1;
    }
}

} // namespace

BoardClient::BoardClient(QWidget *parent)
    : QWidget(parent)
{}

BoardClient::CellText BoardClient::cellText(int position) const
{
    return m_reader ? m_reader(position) : CellText{};
}

void BoardClient::setGrid(const grid::SquareGrid &grid)
{
    if (grid == m_grid)
        return;
    m_grid = grid;
    m_current = 0;
    Q_EMIT gridChanged();
}

void BoardClient::setCurrentCell(int position)
{
    if (!m_grid.contains(position))
        return;
    // A screen reader keeps quiet when the focus "moves" to the cell it is on, even
    // when a new deal put another tile there: the cells are made anew for it.
    if (position == m_current && m_cellsChanged && hasFocus())
        Q_EMIT cellsRenewed();
    m_current = position;
    focusCurrentCell();
}

void BoardClient::cellsChanged()
{
    m_cellsChanged = true;
    Q_EMIT cellsTextChanged();
}

void BoardClient::announce(const QString &sentence)
{
    m_announcement = sentence;
    Q_EMIT announcementChanged();
    if (!sentence.isEmpty())
        Q_EMIT announced(sentence);
}

void BoardClient::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus event for the client area as a whole goes out after this handler;
    // the cell's follows it, or a screen reader would rest on the nameless area.
    QMetaObject::invokeMethod(this, &BoardClient::focusCurrentCell, Qt::QueuedConnection);
}

void BoardClient::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        const int next = neighbour(m_grid, m_current, event->key());
        if (next >= 0) {
            m_announcement.clear();
            setCurrentCell(next);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void BoardClient::focusCurrentCell()
{
    if (!hasFocus())
        return;
    m_cellsChanged = false;
    Q_EMIT cellFocused(m_current);
}
