// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>

// A tool-bar glyph: a strip of one or more equally wide images, the first for the
// enabled look and the second, if any, for the disabled look. The colour of the
// strip's bottom-left pixel is transparent in every image.
QList<QImage> glyphImages(const QImage &strip, int imageCount);
