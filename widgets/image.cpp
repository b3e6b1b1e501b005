// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/image.h"

#include <QPainter>

Image::Image(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

void Image::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(event);
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clicks.release(event, this))
        Q_EMIT clicked();
}
