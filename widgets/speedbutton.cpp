// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/speedbutton.h"

#include "widgets/glyph.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

SpeedButton::SpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(false);
}

void SpeedButton::setGlyph(const QImage &strip, int imageCount)
{
    const QList<QImage> images = glyphImages(strip, imageCount);
    if (images.isEmpty())
        return;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(images.first()), QIcon::Normal);
    if (images.size() > 1)
        icon.addPixmap(QPixmap::fromImage(images.at(1)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(images.first().size());
}

void SpeedButton::setCommand(QAction *action)
{
    action->setIcon(icon());
    action->setIconVisibleInMenu(false);
    action->setToolTip(toolTip());
    setDefaultAction(action);
}
