// SPDX-License-Identifier: GPL-3.0-or-later
// The set maker's list files on any comment: every comment it accepts comes back from
// the game's decoder exactly, and every comment that fits a list file is accepted.
#include "check.h"
#include "setformat/listfiledecoder.h"
#include "setformat/listfileencoder.h"

#include <QString>

namespace {

// UTF-16 straight from the bytes when the first byte is odd (so unpaired surrogates
// occur), UTF-8 otherwise.
QString commentOf(const uint8_t *data, size_t size)
{
    if (size > 0 && data[0] % 2 == 1)
        return QString(reinterpret_cast<const QChar *>(data + 1), qsizetype((size - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

bool isAllowed(const QString &comment)
{
    for (qsizetype i = 0; i < comment.size(); ++i) {
        const QChar c = comment.at(i);
        if (c.isHighSurrogate() && i + 1 < comment.size() && comment.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool lineEnd = c == u'\r' || c == u'\n';
        if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t' && !lineEnd) ||
            c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool fitsAsUtf8(const QStringList &lines)
{
    qsizetype total = 0;
    for (const QString &line : lines) {
        const qsizetype bytes = line.toUtf8().size();
        if (bytes > ListFileLineLimit)
            return false;
        total += bytes + 2;
    }
    return lines.size() <= ListFileLineCountLimit && total <= ListFileByteLimit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString comment = commentOf(data, size);
    const QStringList lines = setformat::commentLines(comment);
    QString error;
    const std::optional<QByteArray> bytes = setformat::encodeListFile(comment, &error);
    if (!bytes) {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(!isAllowed(comment) || !fitsAsUtf8(lines));
        return 0;
    }
    FUZZ_CHECK(isAllowed(comment));
    FUZZ_CHECK(decodeListFile(*bytes) == lines);
    FUZZ_CHECK(bytes->isEmpty() || bytes->endsWith("\r\n"));
    const bool utf8 = bytes->startsWith(ListFileUtf8Bom);
    FUZZ_CHECK(listFileEncoding(*bytes) ==
               (utf8 ? ListFileEncoding::Utf8 : ListFileEncoding::ShiftJis));
    return 0;
}
