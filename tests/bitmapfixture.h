#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <array>

// How a test bitmap is stored.
struct BitmapFormat {
    enum Header { Core, Info, Version4, Version5 };
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };
    int bits = 24;
    Compression compression = Rgb;
    Header header = Info;
    bool topDown = false;
    // red, green and blue masks of the bit-field formats
    std::array<quint32, 3> masks{};
};

// Writes picture as a Windows bitmap file, byte by byte. Indexed formats take their
// palette from the picture's colours in the order they first appear; run-length
// rows end with an end-of-line code, the last with the end-of-bitmap code.
QByteArray encodeBitmap(const QImage &picture, const BitmapFormat &format);

// Writes value, little-endian, into the four bytes of bytes from at on.
void setField32(QByteArray &bytes, int at, quint32 value);
// bytes with one such field changed.
QByteArray patched(QByteArray bytes, int at, quint32 value);

// A picture of four equal quadrants: top left, top right, bottom left, bottom right.
QImage quadrants(QSize size, const std::array<QColor, 4> &colours);
