// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config-quadrelle.h"

#include <QIcon>
#include <QImage>
#include <QString>

// The application icon at the sizes desktops ask for, which the build lists once for
// the program, its build-time pictures and the icon theme. The pixel-art drawing is
// 32 x 32.
namespace IconSizes {

inline constexpr auto Sizes = config::IconSizes;

// icon at size x size: whole multiples keep every drawn pixel a solid block; other
// sizes are averaged down from a block enlargement, so thin lines fade rather than
// vanish.
QImage scaled(const QImage &icon, int size);

// The main icon at every size of Sizes, for the window and the task bar.
QIcon applicationIcon();

// The drawing as scalable vector graphics: one square per pixel, merged into runs
// along each row; transparent pixels are left out.
QString toSvg(const QImage &icon);

} // namespace IconSizes
