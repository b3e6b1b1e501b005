// SPDX-License-Identifier: GPL-3.0-or-later
// The list-file decoder on any bytes: bounded output, lines without line breaks, a
// byte-order mark that always means UTF-8, an end-of-file mark after which nothing
// counts, and bytes that are UTF-8 (as Qt's own strict decoder judges) read as UTF-8,
// any others as Shift-JIS.
#include "setformat/listfiledecoder.h"
#include "check.h"
#include "setformat/listfileencoder.h"
#include "utf8.h"

#include <QByteArray>

namespace {

// Short enough that no limit cuts anything: every line fits, and no end-of-file mark.
bool isPlain(const QByteArray &bytes)
{
    if (bytes.contains('\x1a') || bytes.startsWith(ListFileUtf8Bom))
        return false;
    qsizetype lineLength = 0;
    for (const char c : bytes) {
        lineLength = c == '\r' || c == '\n' ? 0 : lineLength + 1;
        if (lineLength > ListFileLineLimit)
            return false;
    }
    return true;
}

} // namespace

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
    if (isPlain(bytes)) {
        const bool utf8 = isWellFormedUtf8(bytes);
        FUZZ_CHECK(listFileEncoding(bytes) ==
                   (utf8 ? ListFileEncoding::Utf8 : ListFileEncoding::ShiftJis));
        if (utf8)
            // the lines as a plain split of the text gives them
            FUZZ_CHECK(lines == setformat::commentLines(QString::fromUtf8(bytes)));
    }
    return 0;
}
