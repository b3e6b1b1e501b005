#include "picturesets/tilepicture.h"

#include <QImageReader>

namespace {

constexpr int AllocationLimitMegabytes = 1024;

} // namespace

std::optional<QImage> readTilePicture(const QString &path, QSize size)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void raiseImageAllocationLimit()
{
    QImageReader::setAllocationLimit(AllocationLimitMegabytes);
}
