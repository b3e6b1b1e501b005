// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/designpalette.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

QPalette designPalette(const QStyle &style)
{
    const QPalette standard = style.standardPalette();
    // A palette that sets no role of its own: only the roles below are resolved, so a
    // widget given it takes every other role from its parent and the desktop.
    QPalette fixed;
    fixed.setResolveMask(0);
    constexpr QPalette::ColorRole Roles[] = {
        QPalette::Window, QPalette::WindowText,     QPalette::Base,       QPalette::AlternateBase,
        QPalette::Text,   QPalette::Button,         QPalette::ButtonText, QPalette::BrightText,
        QPalette::Light,  QPalette::Midlight,       QPalette::Mid,        QPalette::Dark,
        QPalette::Shadow, QPalette::PlaceholderText};
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto role : Roles)
            fixed.setBrush(group, role, standard.brush(group, role));
    return fixed;
}

void holdDesignColours(QWidget &widget, const QColor &ground)
{
    QPalette palette = designPalette(*widget.style());
    palette.setColor(QPalette::Window, ground);
    widget.setPalette(palette);
    // A widget's own rules come before the application's: these leave the sheet no say
    // in the colours (text in the palette's, no ground of the sheet's). Panel paints its
    // caption in a font colour that it keeps apart from its palette.
    if (!qApp->styleSheet().isEmpty())
        widget.setStyleSheet(
            QStringLiteral("* { color: palette(window-text); background: none; }"));
}
