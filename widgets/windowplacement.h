#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of outer size outer stands centred in area; a window larger than
// the area keeps to its top-left corner rather than leaving it.
QPoint centredTopLeft(const QRect &area, const QSize &outer);
