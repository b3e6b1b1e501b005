// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps the title bar of a top-level window empty while its title is empty.
//
// On X11 Qt never leaves a window's name empty: an empty title is replaced by the
// application name. This helper writes the window's name properties as empty after
// every point where Qt may have written them (creation of the native window, a title
// change, each showing, which comes before the window is mapped). A window whose
// title is set to a non-empty text keeps that text. Elsewhere it does nothing.
void keepTitleEmpty(QWidget *window);
