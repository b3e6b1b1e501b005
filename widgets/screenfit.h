// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Fitting of the secondary windows, which are laid out at 120 pixels per inch, to
// the screen's logical resolution. On a 120 dpi screen nothing changes. Elsewhere
// the window's font pixel size is scaled by dpi / 120; the text height that font
// then gives (QFontMetrics::height()) against the design text height is the ratio
// by which every control's edges and the window's stored client size scale. The
// design text height is 22 with the font the windows were drawn with, and the text
// height of the font at its design size where a stand-in font replaces it.
// Window positions are never scaled.
namespace ScreenFit {

inline constexpr int DesignDpi = 120;

// number * numerator / denominator, rounded to the nearest integer, halves away
// from zero. denominator must not be 0.
int mulDiv(int number, int numerator, int denominator);

// The font pixel size for a screen of the given logical dpi (rounded to whole dpi).
int scaledFontPixelSize(int designPixelSize, int dpi);

// Scales the four edges by numerator / denominator, then derives width and height,
// so controls that share an edge at design size still share it afterwards.
QRect scaledEdges(const QRect &rect, int numerator, int denominator);
QSize scaledSize(const QSize &size, int numerator, int denominator);

// What a window's design size stands for.
enum class SizeKind {
    ClientSize, // the client area; it is scaled with the controls
    WindowSize, // the whole window, frame and title bar included; it is kept as it is
};

// Fits window, whose controls are its named descendant widgets at their design
// geometry and whose font carries its design pixel size, to a screen of logicalDpi.
// Self-sizing labels (Label with auto-size) are sized to their text in the new font.
// Returns the size the window is to have, of the given kind; for ClientSize the
// window is also resized to it.
QSize fitToScreen(QWidget *window, QSize designSize, SizeKind kind, qreal logicalDpi);

// The logical vertical resolution of the screen the window is on (or the primary
// screen), the resolution that fonts are rendered at.
qreal screenLogicalDpi(const QWidget *window);

} // namespace ScreenFit
