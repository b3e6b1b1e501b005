// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/label.h"

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize)
        resize(sizeHint());
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    if (m_autoSize)
        resize(sizeHint());
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clicks.release(event, this))
        Q_EMIT clicked();
}
