// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's fonts by the names it was designed with; where the desktop lacks a
// family, a font of like size and weight stands in for it.
namespace fonts {

QFont gothic(int pixelHeight, bool bold);
QFont extraBoldMincho(int pixelHeight);
QFont system(int pixelHeight);

// Maps each missing family to an installed one; call once the application exists.
void installSubstitutes();

} // namespace fonts
