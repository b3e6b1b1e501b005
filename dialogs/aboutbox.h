// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/secondarywindow.h"

// The about box: the program picture, name, version and maker's notice on a
// bevelled panel, and an OK button. It opens centred on the screen the first time.
class TAboutBox : public SecondaryWindow {
    Q_OBJECT
public:
    // Fitted to the logical resolution of the parent's screen.
    explicit TAboutBox(QWidget *parent = nullptr);
    // Fitted to a screen of the given logical resolution.
    TAboutBox(qreal logicalDpi, QWidget *parent);
};
