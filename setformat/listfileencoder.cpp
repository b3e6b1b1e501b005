// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/listfileencoder.h"

#include "files/regularfile.h"
#include "setformat/listfiledecoder.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace setformat {

namespace {

constexpr auto ShiftJisName = "Shift_JIS";
constexpr QByteArrayView LineEnd("\r\n");

// The Shift-JIS bytes of text when it survives Shift-JIS unchanged; a fallback mapping
// to a look-alike character counts as a failure.
std::optional<QByteArray> shiftJisOf(QStringView text)
{
    QStringEncoder encoder(ShiftJisName);
    const QByteArray encoded = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    QStringDecoder decoder(ShiftJisName);
    const QString decoded = decoder.decode(encoded);
    if (decoder.hasError() || decoded != text)
        return std::nullopt;
    return encoded;
}

bool isForbiddenControl(char32_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x7f;
}

QString codePointName(char32_t c)
{
    return QLatin1String("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// The reason a line cannot go into a list file, naming its first control character or
// unpaired surrogate with the line and column (both from 1, columns in characters).
std::optional<QString> badCharacterIn(const QString &line, qsizetype lineNumber)
{
    qsizetype column = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        ++column;
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const QString where = QStringLiteral("in line %1, column %2").arg(lineNumber).arg(column);
        if (c.isSurrogate())
            return QStringLiteral("the comment holds the unpaired surrogate %1 %2")
                .arg(codePointName(c.unicode()), where);
        if (isForbiddenControl(c.unicode()))
            return QStringLiteral("the comment holds the control character %1 %2")
                .arg(codePointName(c.unicode()), where);
    }
    return std::nullopt;
}

// The file's bytes: Shift-JIS where the game reads those very bytes back as the text,
// else UTF-8 after a byte-order mark. The game takes well-formed UTF-8 for UTF-8, which
// a few short Shift-JIS texts are ("ﾃｽ" is the UTF-8 of "ý"); ASCII reads alike in both.
QByteArray listFileBytes(const QString &text)
{
    if (const std::optional<QByteArray> shiftJis = shiftJisOf(text);
        shiftJis && (listFileEncoding(*shiftJis) == ::ListFileEncoding::ShiftJis ||
                     QString::fromUtf8(*shiftJis) == text))
        return *shiftJis;
    return ListFileUtf8Bom.toByteArray() + text.toUtf8();
}

// The reason the bytes hold more than the game reads of a list file, if they do.
std::optional<QString> exceededLimit(QByteArrayView bytes)
{
    const QByteArrayView text = afterUtf8Bom(bytes);
    if (text.size() > ListFileByteLimit)
        return QStringLiteral("the comment takes %1 bytes, more than the %2 a list file holds")
            .arg(text.size())
            .arg(ListFileByteLimit);
    qsizetype lineNumber = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(LineEnd, start);
        if (end < 0)
            end = text.size();
        if (++lineNumber > ListFileLineCountLimit)
            return QStringLiteral("the comment has more than the %1 lines a list file holds")
                .arg(ListFileLineCountLimit);
        if (end - start > ListFileLineLimit)
            return QStringLiteral("line %1 of the comment takes %2 bytes, more than the %3 a "
                                  "list file line holds")
                .arg(lineNumber)
                .arg(end - start)
                .arg(ListFileLineLimit);
        start = end + LineEnd.size();
    }
    return std::nullopt;
}

} // namespace

QStringList commentLines(const QString &comment)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = comment.split(lineEnd);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QByteArray> encodeListFile(const QString &comment, QString *error)
{
    const QStringList lines = commentLines(comment);
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const std::optional<QString> bad = badCharacterIn(lines.at(i), i + 1)) {
            *error = *bad;
            return std::nullopt;
        }
        text += lines.at(i) + QLatin1String(LineEnd);
    }
    const QByteArray bytes = listFileBytes(text);
    if (const std::optional<QString> exceeded = exceededLimit(bytes)) {
        *error = *exceeded;
        return std::nullopt;
    }
    // The rules above should leave nothing the game would show otherwise.
    if (decodeListFile(bytes) != lines) {
        *error = QStringLiteral("the comment cannot be written so that the game shows it whole");
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> readCommentFile(const QByteArray &nativePath, QString *error)
{
    const QString path = QFile::decodeName(nativePath);
    files::RegularFile file(nativePath);
    const std::optional<QByteArray> bytes =
        file.read(ListFileUtf8Bom.size() + ListFileByteLimit + 1, files::Limit::Prefix);
    if (!bytes) {
        const files::FileError failure = file.error();
        const QString reason = failure.kind == files::FileError::Kind::NotRegular
                                   ? QStringLiteral("not a regular file")
                                   : failure.systemText();
        *error = QStringLiteral("cannot read the comment file %1: %2").arg(path, reason);
        return std::nullopt;
    }
    const QByteArrayView text = afterUtf8Bom(*bytes);
    if (text.size() > ListFileByteLimit) {
        *error = QStringLiteral("the comment file %1 is larger than the %2 bytes a list file holds")
                     .arg(path)
                     .arg(ListFileByteLimit);
        return std::nullopt;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString comment = decoder.decode(text);
    if (decoder.hasError()) {
        *error = QStringLiteral("the comment file %1 is not UTF-8 text").arg(path);
        return std::nullopt;
    }
    return comment;
}

} // namespace setformat
