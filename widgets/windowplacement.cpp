#include "widgets/windowplacement.h"

#include <algorithm>

QPoint centredTopLeft(const QRect &area, const QSize &outer)
{
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}
