// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/boardclient.h"

#include "game/board.h"

#include <QKeyEvent>

namespace {

// Ctrl with an arrow key moves the current cell without sliding anything; the cell
// stops at the edges of the board.
int neighbour(int position, int key)
{
    using grid::Direction;
    const auto step = [position](Direction d) {
        return grid::Standard.neighbour(position, d).value_or(position);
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

void BoardClient::setCurrentCell(int position)
{
    if (!grid::Standard.contains(position))
        return;
    m_current = position;
    focusCurrentCell();
}

void BoardClient::cellsChanged()
{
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
    focusCurrentCell();
}

void BoardClient::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        const int next = neighbour(m_current, event->key());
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
    Q_EMIT cellFocused(m_current);
}
