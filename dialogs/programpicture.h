// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/pictures.h"
#include "resources/rawpicture.h"
#include "widgets/image.h"

#include <QRect>
#include <QString>

// The program's picture, which the dialogs show beside their text.
inline Image *addProgramPicture(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *picture = new Image(parent);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setPicture(QPixmap::fromImage(rawPicture(Pictures::ProgramPicturePixels)));
    return picture;
}
