// SPDX-License-Identifier: GPL-3.0-or-later
// The set maker's list files on any comment: every comment it accepts comes back from
// the game's decoder exactly, every comment that fits a list file is accepted, and it
// is written in Shift-JIS exactly where the game reads those bytes back as the comment.
#include "check.h"
#include "setformat/listfiledecoder.h"
#include "setformat/listfileencoder.h"
#include "utf8.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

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

// The Shift-JIS bytes of text, when Shift-JIS holds it unchanged.
std::optional<QByteArray> shiftJisOf(const QString &text)
{
    QStringEncoder encoder("Shift_JIS");
    const QByteArray bytes = encoder.encode(text);
    QStringDecoder decoder("Shift_JIS");
    if (encoder.hasError() || decoder.decode(bytes) != text || decoder.hasError())
        return std::nullopt;
    return bytes;
}

// Bytes the game takes for UTF-8 and would read otherwise than as Shift-JIS.
bool isNonAsciiUtf8(const QByteArray &bytes)
{
    return isWellFormedUtf8(bytes) &&
           std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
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
    const QString text = lines.isEmpty() ? QString() : lines.join(u"\r\n") + QStringLiteral("\r\n");
    const std::optional<QByteArray> shiftJis = shiftJisOf(text);
    if (bytes->startsWith(ListFileUtf8Bom)) {
        // UTF-8 only where Shift-JIS cannot hold the text or the game would read its
        // Shift-JIS bytes as UTF-8 (plain ASCII reads alike in both)
        FUZZ_CHECK(!shiftJis || isNonAsciiUtf8(*shiftJis));
        FUZZ_CHECK(listFileEncoding(*bytes) == ListFileEncoding::Utf8);
    } else {
        FUZZ_CHECK(shiftJis && *bytes == *shiftJis);
        FUZZ_CHECK(!isNonAsciiUtf8(*bytes));
    }
    return 0;
}
