// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/clicktracker.h"

#include <QMouseEvent>
#include <QWidget>

void ClickTracker::press(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickTracker::release(QMouseEvent *event, const QWidget *widget)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       widget->rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    return click;
}
