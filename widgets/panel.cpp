// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel.h"

#include <QPainter>

namespace {

// Draws a one-pixel bevel just inside rect and returns the rect inside it.
QRect drawBevel(QPainter &painter, QRect rect, Panel::Bevel bevel, const QPalette &palette)
{
    if (bevel == Panel::Bevel::None)
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor topLeft = bevel == Panel::Bevel::Raised ? light : shadow;
    const QColor bottomRight = bevel == Panel::Bevel::Raised ? shadow : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    return rect.adjusted(1, 1, -1, -1);
}

} // namespace

Panel::Panel(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
}

void Panel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel::setCaption(const QString &caption)
{
    // a screen reader reads a captioned panel (a counter, say) by its caption
    setAccessibleName(caption);
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
}

QColor Panel::color() const
{
    return palette().color(QPalette::Button);
}

void Panel::setFontColor(const QColor &color)
{
    m_fontColor = color;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

QColor Panel::fontColor() const
{
    return m_fontColor.value_or(palette().color(QPalette::ButtonText));
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect inside = drawBevel(painter, rect(), m_bevelOuter, palette());
    inside = drawBevel(painter, inside, m_bevelInner, palette());
    if (m_caption.isEmpty())
        return;
    painter.setPen(fontColor());
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(event);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clicks.release(event, this))
        Q_EMIT clicked();
}
