#pragma once

#include <QImage>
#include <QString>

namespace mkset {

// Qt refuses images above 128 MB by default, less than a large camera photo needs once
// decoded; this still turns away sizes no computer can hold.
inline constexpr int PictureAllocationLimitMB = 1024;

// The picture in any format Qt can read, turned upright as its EXIF orientation says,
// or a null image and the reason.
QImage readPicture(const QString &path, QString *error);

} // namespace mkset
