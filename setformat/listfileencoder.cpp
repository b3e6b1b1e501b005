// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/listfileencoder.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace setformat {

namespace {

constexpr auto ListFileEncoding = "Shift_JIS";

// True when the text survives Shift-JIS unchanged; a fallback mapping to a look-alike
// character counts as a failure.
bool survivesShiftJis(QStringView text, QByteArray *bytes = nullptr)
{
    QStringEncoder encoder(ListFileEncoding);
    const QByteArray encoded = encoder.encode(text);
    if (encoder.hasError())
        return false;
    QStringDecoder decoder(ListFileEncoding);
    const QString decoded = decoder.decode(encoded);
    if (decoder.hasError() || decoded != text)
        return false;
    if (bytes)
        *bytes = encoded;
    return true;
}

bool isForbiddenControl(char32_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7f;
}

QString codePointName(char32_t c)
{
    return QLatin1String("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// The first character of the text that cannot go into a list file, described with its
// line and column (both from 1, columns counted in characters).
QString describeFirstBadCharacter(const QString &text)
{
    int line = 1;
    int column = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const char32_t code = length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                          : char32_t(text.at(i).unicode());
        i += length;
        if (code == u'\n' || (code == u'\r' && (i >= text.size() || text.at(i) != u'\n'))) {
            ++line;
            column = 0;
            continue;
        }
        ++column;
        const QString where = QStringLiteral("in line %1, column %2").arg(line).arg(column);
        if (isForbiddenControl(code))
            return QStringLiteral("the comment holds the control character %1 %2")
                .arg(codePointName(code), where);
        if (!survivesShiftJis(character))
            return QStringLiteral("the comment cannot be written in Shift-JIS: \"%1\" (%2) %3")
                .arg(character.toString(), codePointName(code), where);
    }
    return QStringLiteral("the comment cannot be written in Shift-JIS");
}

} // namespace

std::optional<QByteArray> encodeListFile(const QString &comment, QString *error)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = comment.split(lineEnd);
    if (lines.last().isEmpty())
        lines.removeLast();
    QString text;
    for (const QString &line : std::as_const(lines))
        text += line + QLatin1String("\r\n");

    const bool hasControl = std::any_of(text.cbegin(), text.cend(),
                                        [](QChar c) { return isForbiddenControl(c.unicode()); });
    QByteArray bytes;
    if (hasControl || !survivesShiftJis(text, &bytes)) {
        *error = describeFirstBadCharacter(comment);
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> readCommentFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("cannot read the comment file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error =
            QStringLiteral("cannot read the comment file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("the comment file %1 is not UTF-8 text").arg(path);
        return std::nullopt;
    }
    return text;
}

} // namespace setformat
