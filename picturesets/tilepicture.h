#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Reads a picture file of any size and returns it stretched to size, or nothing
// when the file is missing or not a readable picture. The full-size image is
// dropped as soon as the stretched one is made.
std::optional<QImage> readTilePicture(const QString &path, QSize size);

// Lets large photos decode while absurd sizes still fail cleanly; Qt's default
// limit would refuse many camera pictures.
void raiseImageAllocationLimit();
