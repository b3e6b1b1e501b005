// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Centres a window at construction, then once more from an event filter when its frame first has a
// size, after which the helper deletes itself.
QPoint centredTopLeft(const QRect &area, const QSize &outer)
{
    // In an area 1920 wide, a 2000-wide window gives -40, raised to 0.
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

FrameCentring::FrameCentring(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    centre();
    window->installEventFilter(this);
}

void FrameCentring::centre()
{
    const QScreen *screen = m_window->screen();
    if (screen)
        m_window->move(
            centredTopLeft(screen->availableGeometry(), m_window->frameGeometry().size()));
}

bool FrameCentring::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window && m_window->isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
        const QSize frame = m_window->frameGeometry().size() - m_window->size();
        if (!frame.isNull()) {
            // Removed before centre(), since move() can deliver a Move event that would re-enter
            // this filter.
            m_window->removeEventFilter(this);
            centre();
            // Deferred, because this object is still running its own handler.
            deleteLater();
        }
    }
    return QObject::eventFilter(watched, event);
}
