// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the standard 16-colour palette that the program uses, by name.
namespace colours {

inline const QColor Black(0, 0, 0);
inline const QColor Grey(128, 128, 128);
inline const QColor White(255, 255, 255);
inline const QColor Green(0, 128, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Navy(0, 0, 128);

} // namespace colours
