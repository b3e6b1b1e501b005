// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

class QIODevice;

// What a JPEG's frame header tells of the memory its decoder needs before it has
// decoded a single pixel. A progressive or multi-scan JPEG is decoded into a buffer
// of DCT coefficients for the whole picture, at its declared size, whatever size the
// output is scaled to; a single-scan baseline JPEG streams a few rows at a time.
struct JpegFrame {
    bool buffered = false;       // the decoder keeps every coefficient of the picture
    qint64 coefficientBytes = 0; // what that buffer takes (0 when not buffered)
};

// Reads the frame and first scan headers of the JPEG on device (from its start),
// leaving the device's position where it was; nothing when they cannot be found.
// Qt's reader does not tell these apart, and libjpeg is not ours to ask directly
// here, so the few header fields are read by hand.
std::optional<JpegFrame> readJpegFrame(QIODevice &device);

// Whether bytes hold a JPEG from its start to its end-of-image marker with every
// segment whole, skipping stray and fill bytes as decoders do.
bool isWholeJpeg(QByteArrayView bytes);
