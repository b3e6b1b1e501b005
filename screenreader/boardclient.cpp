// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader/boardclient.h"

#include "game/board.h"

#include <QKeyEvent>

namespace {

// Ctrl with an arrow key moves the current cell without sliding anything; the cell
// stops at the edges of the board.
int neighbour(int position, int key)
{
    const int row = position / board::Columns;
    const int column = position % board::Columns;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? position - 1 : position;
    case Qt::Key_Right:
        return column < board::Columns - 1 ? position + 1 : position;
    case Qt::Key_Up:
        return row > 0 ? position - board::Columns : position;
    case Qt::Key_Down:
        return row < board::Columns - 1 ? position + board::Columns : position;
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
    if (position < 0 || position >= board::CellCount)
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
