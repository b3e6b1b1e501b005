// SPDX-License-Identifier: GPL-3.0-or-later
// The list-file decoder on any bytes: bounded output, lines without line breaks, a
// byte-order mark that always means UTF-8, and an end-of-file mark after which nothing
// counts.
#include "setformat/listfiledecoder.h"
#include "check.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = decodeListFile(bytes);

    FUZZ_CHECK(lines.size() <= ListFileLineCountLimit);
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        // a character takes at least one byte, so a line has no more than the limit
        FUZZ_CHECK(line.size() <= ListFileLineLimit);
    }
    FUZZ_CHECK(decodeListFile(bytes) == lines);
    FUZZ_CHECK(listFileEncoding(ListFileUtf8Bom.toByteArray() + bytes) == ListFileEncoding::Utf8);
    if (!bytes.contains('\x1a') && bytes.size() < ListFileByteLimit)
        FUZZ_CHECK(decodeListFile(bytes + "\x1a\xff\xfe\r\nmore") == lines);
    return 0;
}
