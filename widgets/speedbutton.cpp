// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/speedbutton.h"

#include "widgets/glyph.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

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
    const QPixmap normal = QPixmap::fromImage(images.first());
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    if (images.size() > 1) {
        icon.addPixmap(QPixmap::fromImage(images.at(1)), QIcon::Disabled);
    } else {
        // derived here in the button's own colours: an icon left to derive it takes the
        // desktop's, which need not be those of the bar the button stands on
        QStyleOption option;
        option.initFrom(this);
        icon.addPixmap(style()->generatedIconPixmap(QIcon::Disabled, normal, &option),
                       QIcon::Disabled);
    }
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
