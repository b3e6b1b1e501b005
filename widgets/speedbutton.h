// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A tool-bar button that shows only a glyph and takes no keyboard focus; its hint
// pops up when the pointer rests on it.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

    // With two images the second is drawn while the button is disabled; with one the
    // style derives the disabled look.
    void setGlyph(const QImage &strip, int imageCount);
    void setHint(const QString &hint) { setToolTip(hint); }

    // Makes the button the tool-bar face of a command: it triggers the action and
    // follows its enabled state. The glyph and the hint move onto the action (the
    // glyph hidden in menus), since the button takes both from its action from now on.
    void setCommand(QAction *action);
};
