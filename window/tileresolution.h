// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// A tile's picture in device pixels, and the device pixels a pixel: what tile pictures
// are read or cut for.
struct TileResolution {
    QSize size;
    int ratio = 1;
};
