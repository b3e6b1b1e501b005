// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace mkset {

// Qt refuses images above 128 MB by default, less than a large camera photo needs once
// decoded; this still turns away sizes no computer can hold.
inline constexpr int PictureAllocationLimitMB = 1024;

// The picture in any format Qt can read, turned upright as its EXIF orientation says,
// or a null image and the reason. A vector picture (SVG) is drawn at the size it is
// needed at, so its lines stay sharp: its smaller side square pixels for a crop, or
// square x square for a stretch; 0 keeps its own size.
QImage readPicture(const QString &path, QString *error, int square = 0, bool stretch = false);

} // namespace mkset
