#include "bitmapfixture.h"

#include <QList>
#include <QtEndian>

#include <bit>

namespace {

void put16(QByteArray &bytes, quint32 value)
{
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray &bytes, quint32 value)
{
    put16(bytes, value & 0xffff);
    put16(bytes, value >> 16);
}

quint32 field(int value, quint32 mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const quint32 top = mask >> shift;
    return ((static_cast<quint32>(value) * top + 127) / 255) << shift;
}

QList<QRgb> paletteOf(const QImage &picture)
{
    QList<QRgb> palette;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!palette.contains(picture.pixel(x, y)))
                palette.append(picture.pixel(x, y));
    return palette;
}

std::array<quint32, 3> masksOf(const BitmapFormat &format)
{
    if (format.compression == BitmapFormat::BitFields)
        return format.masks;
    if (format.bits == 16)
        return {0x7c00, 0x03e0, 0x001f};
    return {0xff0000, 0x00ff00, 0x0000ff};
}

QByteArray uncompressedRow(const QImage &picture, int y, const BitmapFormat &format,
                           const QList<QRgb> &palette)
{
    QByteArray row;
    const auto masks = masksOf(format);
    quint32 bitBuffer = 0;
    int bitCount = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (format.bits <= 8) {
            bitBuffer = (bitBuffer << format.bits) | static_cast<quint32>(palette.indexOf(pixel));
            bitCount += format.bits;
            if (bitCount == 8) {
                row.append(static_cast<char>(bitBuffer));
                bitBuffer = 0;
                bitCount = 0;
            }
            continue;
        }
        const quint32 value = field(qRed(pixel), masks[0]) | field(qGreen(pixel), masks[1]) |
                              field(qBlue(pixel), masks[2]);
        if (format.bits == 16) {
            put16(row, value);
        } else if (format.bits == 24) {
            row.append(static_cast<char>(qBlue(pixel)));
            row.append(static_cast<char>(qGreen(pixel)));
            row.append(static_cast<char>(qRed(pixel)));
        } else {
            put32(row, value);
        }
    }
    if (bitCount > 0)
        row.append(static_cast<char>(bitBuffer << (8 - bitCount)));
    while (row.size() % 4)
        row.append('\0');
    return row;
}

// Runs of one palette index; RLE4 runs repeat the index in both halves of the byte.
QByteArray runLengthRow(const QImage &picture, int y, const BitmapFormat &format,
                        const QList<QRgb> &palette)
{
    QByteArray row;
    for (int x = 0; x < picture.width();) {
        const auto index = static_cast<int>(palette.indexOf(picture.pixel(x, y)));
        int run = 1;
        while (x + run < picture.width() && run < 255 &&
               picture.pixel(x + run, y) == picture.pixel(x, y))
            ++run;
        row.append(static_cast<char>(run));
        row.append(static_cast<char>(format.bits == 4 ? index * 17 : index));
        x += run;
    }
    return row;
}

QByteArray pixelData(const QImage &picture, const BitmapFormat &format, const QList<QRgb> &palette)
{
    const bool runLengths =
        format.compression == BitmapFormat::Rle8 || format.compression == BitmapFormat::Rle4;
    QByteArray data;
    for (int i = 0; i < picture.height(); ++i) {
        const int y = format.topDown ? i : picture.height() - 1 - i;
        if (!runLengths) {
            data += uncompressedRow(picture, y, format, palette);
            continue;
        }
        data += runLengthRow(picture, y, format, palette);
        data += i + 1 < picture.height() ? QByteArray("\0\0", 2) : QByteArray("\0\1", 2);
    }
    return data;
}

int headerSize(BitmapFormat::Header header)
{
    switch (header) {
    case BitmapFormat::Core:
        return 12;
    case BitmapFormat::Info:
        return 40;
    case BitmapFormat::Version4:
        return 108;
    case BitmapFormat::Version5:
        return 124;
    }
    return 40;
}

QByteArray infoHeader(const QImage &picture, const BitmapFormat &format, int colours,
                      qsizetype dataSize)
{
    QByteArray header;
    put32(header, static_cast<quint32>(headerSize(format.header)));
    if (format.header == BitmapFormat::Core) {
        put16(header, static_cast<quint32>(picture.width()));
        put16(header, static_cast<quint32>(picture.height()));
        put16(header, 1);
        put16(header, static_cast<quint32>(format.bits));
        return header;
    }
    put32(header, static_cast<quint32>(picture.width()));
    put32(header, static_cast<quint32>(format.topDown ? -picture.height() : picture.height()));
    put16(header, 1);
    put16(header, static_cast<quint32>(format.bits));
    put32(header, format.compression);
    put32(header, static_cast<quint32>(dataSize));
    put32(header, 2835);
    put32(header, 2835);
    put32(header, static_cast<quint32>(colours));
    put32(header, 0);
    if (format.header != BitmapFormat::Info) {
        for (const quint32 mask : masksOf(format))
            put32(header, mask);
        header.append(headerSize(format.header) - header.size(), '\0');
    } else if (format.compression == BitmapFormat::BitFields) {
        for (const quint32 mask : format.masks)
            put32(header, mask);
    }
    return header;
}

} // namespace

QByteArray encodeBitmap(const QImage &picture, const BitmapFormat &format)
{
    const QList<QRgb> colours = paletteOf(picture);
    QByteArray palette;
    if (format.bits <= 8) {
        // the OS/2 header has no colour count, so its palette is always full
        const qsizetype entries =
            format.header == BitmapFormat::Core ? 1 << format.bits : colours.size();
        for (qsizetype i = 0; i < entries; ++i) {
            const QRgb colour = i < colours.size() ? colours[i] : 0;
            palette.append(static_cast<char>(qBlue(colour)));
            palette.append(static_cast<char>(qGreen(colour)));
            palette.append(static_cast<char>(qRed(colour)));
            if (format.header != BitmapFormat::Core)
                palette.append('\0');
        }
    }
    const QByteArray data = pixelData(picture, format, colours);
    const QByteArray header = infoHeader(
        picture, format, format.bits <= 8 ? static_cast<int>(colours.size()) : 0, data.size());
    const qsizetype offset = 14 + header.size() + palette.size();
    QByteArray file("BM");
    put32(file, static_cast<quint32>(offset + data.size()));
    put32(file, 0);
    put32(file, static_cast<quint32>(offset));
    return file + header + palette + data;
}

void setField32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

QByteArray patched(QByteArray bytes, int at, quint32 value)
{
    setField32(bytes, at, value);
    return bytes;
}

QImage quadrants(QSize size, const std::array<QColor, 4> &colours)
{
    QImage picture(size, QImage::Format_RGB32);
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, colours[(y >= midY ? 2 : 0) + (x >= midX ? 1 : 0)]);
    return picture;
}
