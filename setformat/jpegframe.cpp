// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/jpegframe.h"

#include <QIODevice>

#include <algorithm>
#include <array>

namespace {

constexpr uchar MarkerStart = 0xff;
constexpr uchar StartOfImage = 0xd8;
constexpr uchar StartOfScan = 0xda;
constexpr uchar EndOfImage = 0xd9;
// Headers are short; a file whose frame is not found in this many segments is odd.
constexpr int MaxSegments = 4096;

// Start-of-frame markers: C0 to CF, except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(uchar marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Only baseline and extended sequential Huffman frames can stream.
bool canStream(uchar marker)
{
    return marker == 0xc0 || marker == 0xc1;
}

bool isStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7); // TEM, RST0..7
}

// Skips the entropy-coded data after a start-of-scan header: the position of the next
// marker, or the end when the data runs out first.
qsizetype skipScan(QByteArrayView bytes, qsizetype at)
{
    while (at + 1 < bytes.size()) {
        const auto next = static_cast<uchar>(bytes[at + 1]);
        if (static_cast<uchar>(bytes[at]) != MarkerStart || next == 0x00 || isStandalone(next) ||
            next == MarkerStart)
            ++at;
        else
            return at;
    }
    return bytes.size();
}

std::optional<uchar> readByte(QIODevice &device)
{
    char byte = 0;
    if (!device.getChar(&byte))
        return std::nullopt;
    return static_cast<uchar>(byte);
}

// The next marker after the current position, skipping fill bytes and anything that
// is not a marker (as decoders do).
std::optional<uchar> nextMarker(QIODevice &device)
{
    std::optional<uchar> byte = readByte(device);
    while (byte && *byte != MarkerStart)
        byte = readByte(device);
    while (byte && *byte == MarkerStart)
        byte = readByte(device);
    return byte;
}

// Bytes of DCT coefficients for every component of a frame: each component keeps
// 64 two-byte coefficients per 8 x 8 block, its blocks padded to whole MCUs.
std::optional<qint64> coefficientBytes(const QByteArray &frame)
{
    if (frame.size() < 6)
        return std::nullopt;
    const auto at = [&frame](qsizetype i) { return static_cast<uchar>(frame[i]); };
    const qint64 height = (at(1) << 8) | at(2);
    const qint64 width = (at(3) << 8) | at(4);
    const int components = at(5);
    if (components == 0 || frame.size() < 6 + 3 * components)
        return std::nullopt;
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < components; ++c) {
        maxH = std::max(maxH, at(7 + 3 * c) >> 4);
        maxV = std::max(maxV, at(7 + 3 * c) & 0x0f);
    }
    const qint64 mcusAcross = (width + 8 * maxH - 1) / (8 * maxH);
    const qint64 mcusDown = (height + 8 * maxV - 1) / (8 * maxV);
    qint64 bytes = 0;
    for (int c = 0; c < components; ++c) {
        const int h = std::max(1, at(7 + 3 * c) >> 4);
        const int v = std::max(1, at(7 + 3 * c) & 0x0f);
        bytes += mcusAcross * h * mcusDown * v * 64 * 2;
    }
    return bytes;
}

std::optional<JpegFrame> scan(QIODevice &device)
{
    const std::optional<uchar> first = readByte(device);
    if (first != MarkerStart || readByte(device) != StartOfImage)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    int components = 0;
    for (int segment = 0; segment < MaxSegments; ++segment) {
        const std::optional<uchar> marker = nextMarker(device);
        if (!marker || *marker == EndOfImage)
            return std::nullopt;
        if (isStandalone(*marker))
            continue;
        const std::optional<uchar> high = readByte(device);
        const std::optional<uchar> low = readByte(device);
        if (!high || !low)
            return std::nullopt;
        const int length = (*high << 8) | *low;
        if (length < 2)
            return std::nullopt;
        if (isStartOfFrame(*marker) && !frame) {
            const QByteArray header = device.read(length - 2);
            const std::optional<qint64> bytes = coefficientBytes(header);
            if (!bytes)
                return std::nullopt;
            frame = JpegFrame{!canStream(*marker), *bytes};
            components = static_cast<uchar>(header[5]);
            if (frame->buffered)
                return frame;
        } else if (*marker == StartOfScan) {
            if (!frame)
                return std::nullopt;
            // a scan of fewer than all components means several scans: buffered
            const std::optional<uchar> inScan = readByte(device);
            frame->buffered = !inScan || *inScan < components;
            return frame;
        } else if (!device.seek(device.pos() + length - 2)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<JpegFrame> readJpegFrame(QIODevice &device)
{
    if (device.isSequential())
        return std::nullopt;
    const qint64 position = device.pos();
    if (!device.seek(0))
        return std::nullopt;
    std::optional<JpegFrame> frame = scan(device);
    if (frame && !frame->buffered)
        frame->coefficientBytes = 0;
    device.seek(position);
    return frame;
}

bool isWholeJpeg(QByteArrayView bytes)
{
    if (bytes.size() < 2 || static_cast<uchar>(bytes[0]) != MarkerStart ||
        static_cast<uchar>(bytes[1]) != StartOfImage)
        return false;
    qsizetype at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<uchar>(bytes[at]) != MarkerStart) {
            ++at; // stray bytes between segments, which decoders skip
            continue;
        }
        const auto marker = static_cast<uchar>(bytes[at + 1]);
        at += 2;
        if (marker == EndOfImage)
            return true;
        if (marker == MarkerStart) {
            --at; // fill byte
            continue;
        }
        if (isStandalone(marker))
            continue;
        if (at + 2 > bytes.size())
            return false;
        const qsizetype length =
            (static_cast<uchar>(bytes[at]) << 8) | static_cast<uchar>(bytes[at + 1]);
        if (length < 2 || at + length > bytes.size())
            return false;
        at += length;
        if (marker == StartOfScan)
            at = skipScan(bytes, at);
    }
    return false;
}
