// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A picture stored as bare pixels in the program's resources (the build writes them
// with tools/rawpicture), shown in place without decoding; a null image when path
// holds no such picture.
QImage rawPicture(const char *path);
