// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QColor;
class QStyle;
class QWidget;

// The colours the game's own window is drawn in where it fixes them: the faces, bevels
// and texts of the style's standard scheme, whatever scheme the desktop has, so that the
// design's black, blue and green texts stay on the light faces they were chosen for.
// The selection colours are left unset and keep following the desktop: a high-contrast
// scheme still picks them (the hint's mark uses them on purpose).
QPalette designPalette(const QStyle &style);

// Gives widget, and so everything in it, the design palette with ground as its window
// colour. An application style sheet, which would set every widget's colours over its
// palette, is answered by one of the widget's own that keeps each palette as it is.
void holdDesignColours(QWidget &widget, const QColor &ground);
