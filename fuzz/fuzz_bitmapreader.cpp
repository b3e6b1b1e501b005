// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the bitmap reader. It must never crash, leak or read out
// of bounds, and may give only nothing or a picture of exactly the asked size.
#include "picturesets/bitmapreader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

// The file header and the smallest (OS/2) information header.
constexpr std::size_t SmallestHeaders = 14 + 12;

void check(bool property)
{
    if (!property)
        std::abort();
}

void readAt(const QByteArray &bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto picture = readBitmap(buffer, size);
    if (!picture)
        return;
    check(picture->size() == size);
    check(!picture->isNull());
    check(static_cast<std::size_t>(bytes.size()) >= SmallestHeaders);
    check(bytes.startsWith("BM"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    readAt(bytes, QSize(80, 80));
    // an odd size, larger than many inputs on one side and smaller on the other
    readAt(bytes, QSize(3, 131));
    return 0;
}
