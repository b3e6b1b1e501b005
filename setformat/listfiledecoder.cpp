// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/listfiledecoder.h"

#include <algorithm>

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

constexpr char EndOfFileMark = 0x1a;
constexpr char CarriageReturn = 0x0d;
constexpr char LineFeed = 0x0a;

// Qt's ICU converter puts this in place of bytes it cannot map; the text itself never
// holds it, since a byte 26 ends the text before decoding.
constexpr char16_t IcuSubstitute = 0x1a;

// One character of the text: its length in bytes, and whether those bytes form a
// character of the encoding at all (an invalid byte is a one-byte unit of its own).
struct Unit {
    qsizetype length;
    bool valid;
};

using UnitReader = Unit (*)(QByteArrayView bytes, qsizetype at);

// Shift-JIS is read structurally here: single bytes are ASCII and half-width
// katakana, a double-byte character is a lead byte followed by a trail byte. Trail
// bytes never take the values of CR, LF or the end-of-file mark, so those always
// stand for themselves; a trail byte may well be 0x5c ("\") though.
bool isShiftJisLead(uchar b)
{
    return (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
}

bool isShiftJisTrail(uchar b)
{
    return b >= 0x40 && b <= 0xfc && b != 0x7f;
}

bool isShiftJisSingle(uchar b)
{
    return b <= 0x7f || (b >= 0xa1 && b <= 0xdf);
}

Unit shiftJisUnitAt(QByteArrayView bytes, qsizetype at)
{
    const auto b = static_cast<uchar>(bytes[at]);
    if (isShiftJisLead(b) && at + 1 < bytes.size() &&
        isShiftJisTrail(static_cast<uchar>(bytes[at + 1])))
        return {2, true};
    return {1, isShiftJisSingle(b)};
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
Unit utf8UnitAt(QByteArrayView bytes, qsizetype at)
{
    const auto b = static_cast<uchar>(bytes[at]);
    if (b < 0x80)
        return {1, true};
    qsizetype length = 0;
    uchar secondLow = 0x80;
    uchar secondHigh = 0xbf;
    if (b >= 0xc2 && b <= 0xdf) {
        length = 2;
    } else if (b >= 0xe0 && b <= 0xef) {
        length = 3;
        if (b == 0xe0)
            secondLow = 0xa0;
        else if (b == 0xed)
            secondHigh = 0x9f;
    } else if (b >= 0xf0 && b <= 0xf4) {
        length = 4;
        if (b == 0xf0)
            secondLow = 0x90;
        else if (b == 0xf4)
            secondHigh = 0x8f;
    } else {
        return {1, false};
    }
    if (at + length > bytes.size())
        return {1, false};
    const auto second = static_cast<uchar>(bytes[at + 1]);
    if (second < secondLow || second > secondHigh)
        return {1, false};
    for (qsizetype i = 2; i < length; ++i) {
        if ((static_cast<uchar>(bytes[at + i]) & 0xc0) != 0x80)
            return {1, false};
    }
    return {length, true};
}

bool isWellFormed(QByteArrayView bytes, UnitReader unitAt)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const Unit unit = unitAt(bytes, at);
        if (!unit.valid)
            return false;
        at += unit.length;
    }
    return true;
}

bool hasNonAscii(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The longest start of line, at most ListFileLineLimit bytes, that splits no character.
QByteArrayView cutToLimit(QByteArrayView line, UnitReader unitAt)
{
    if (line.size() <= ListFileLineLimit)
        return line;
    qsizetype end = 0;
    while (true) {
        const qsizetype next = end + unitAt(line, end).length;
        if (next > ListFileLineLimit)
            break;
        end = next;
    }
    return line.first(end);
}

QString decodeShiftJisLine(QByteArrayView line, QStringDecoder &shiftJis)
{
    QString text;
    text.reserve(line.size());
    // whole runs of well-formed characters go to the converter at once
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype runEnd) {
        if (runEnd > runStart) {
            shiftJis.resetState();
            QString run = shiftJis.decode(line.sliced(runStart, runEnd - runStart));
            text += run.replace(QChar(IcuSubstitute), QChar::ReplacementCharacter);
        }
    };
    for (qsizetype at = 0; at < line.size();) {
        const Unit unit = shiftJisUnitAt(line, at);
        if (!unit.valid) {
            flushRun(at);
            text += QChar::ReplacementCharacter;
            runStart = at + unit.length;
        }
        at += unit.length;
    }
    flushRun(line.size());
    return text;
}

QString decodeUtf8Line(QByteArrayView line)
{
    // a byte-order mark inside the text is kept as a character
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return utf8.decode(line);
}

// How a character counts for the plausibility of a reading (see the header).
enum class CharClass { Ascii, Japanese, HalfWidthKana, LatinLetter, Sign, Neutral, Implausible };

bool inRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

CharClass classOf(char32_t c)
{
    if (c < 0x80)
        return CharClass::Ascii;
    if (inRange(c, 0xff61, 0xff9f))
        return CharClass::HalfWidthKana;
    if (inRange(c, 0x3000, 0x30ff) || inRange(c, 0x3400, 0x4dbf) || inRange(c, 0x4e00, 0x9fff) ||
        inRange(c, 0xf900, 0xfaff) || inRange(c, 0xff01, 0xff60) || inRange(c, 0xffe0, 0xffe6))
        return CharClass::Japanese;
    if (c == 0xd7 || c == 0xf7 || inRange(c, 0xa0, 0xbf) || inRange(c, 0x2010, 0x205e) ||
        c == 0x20ac || c == 0x2122)
        return CharClass::Sign;
    if (inRange(c, 0xc0, 0x24f))
        return CharClass::LatinLetter;
    if (inRange(c, 0x370, 0x4ff) || inRange(c, 0x2000, 0x2bff) || inRange(c, 0x1f000, 0x1faff))
        return CharClass::Neutral;
    return CharClass::Implausible;
}

bool isAsciiLetter(char32_t c)
{
    return inRange(c, 'A', 'Z') || inRange(c, 'a', 'z');
}

bool isAsciiLetterOrDigit(char32_t c)
{
    return isAsciiLetter(c) || inRange(c, '0', '9');
}

// +1 plausible, 0 neutral, -1 implausible, for the character at i with its neighbours.
int verdict(const QList<uint> &text, qsizetype i)
{
    const auto anyNeighbour = [&](auto test) {
        return (i > 0 && test(text.at(i - 1))) || (i + 1 < text.size() && test(text.at(i + 1)));
    };
    switch (classOf(text.at(i))) {
    case CharClass::Ascii:
    case CharClass::Neutral:
        return 0;
    case CharClass::Japanese:
        return 1;
    case CharClass::HalfWidthKana:
        return anyNeighbour([](char32_t c) {
            return isAsciiLetterOrDigit(c) || classOf(c) == CharClass::Japanese;
        })
                   ? -1
                   : 1;
    case CharClass::LatinLetter:
        return anyNeighbour([](char32_t c) {
            return isAsciiLetter(c) || classOf(c) == CharClass::LatinLetter;
        })
                   ? 1
                   : 0;
    case CharClass::Sign:
        return anyNeighbour([](char32_t c) { return inRange(c, 0x20, 0x7e); }) ? 1 : 0;
    case CharClass::Implausible:
        break;
    }
    return -1;
}

// The bytes of the reading's plausible characters less those of its implausible ones.
qint64 plausibility(const QString &reading, qsizetype (*bytesOf)(char32_t))
{
    const QList<uint> text = reading.toUcs4();
    qint64 score = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        score += verdict(text, i) * bytesOf(text.at(i));
    return score;
}

qsizetype utf8Bytes(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

qsizetype shiftJisBytes(char32_t c)
{
    return c < 0x80 || classOf(c) == CharClass::HalfWidthKana ? 1 : 2;
}

// The part of the file the rules read: after a byte-order mark, before an end-of-file
// mark, and within the byte limit, where a line cut by the limit is dropped.
struct ListText {
    QByteArrayView text;
    bool utf8Bom = false;
};

ListText listTextOf(QByteArrayView bytes)
{
    ListText list{bytes, bytes.startsWith(ListFileUtf8Bom)};
    if (list.utf8Bom)
        list.text = list.text.sliced(ListFileUtf8Bom.size());
    if (list.text.size() > ListFileByteLimit) {
        list.text = list.text.first(ListFileByteLimit);
        const qsizetype lastBreak =
            std::max(list.text.lastIndexOf(LineFeed), list.text.lastIndexOf(CarriageReturn));
        if (lastBreak >= 0)
            list.text = list.text.first(lastBreak + 1);
    }
    if (const qsizetype mark = list.text.indexOf(EndOfFileMark); mark >= 0)
        list.text = list.text.first(mark);
    return list;
}

ListFileEncoding encodingOf(const ListText &list, QStringDecoder &shiftJis)
{
    if (list.utf8Bom)
        return ListFileEncoding::Utf8;
    if (!hasNonAscii(list.text) || !isWellFormed(list.text, utf8UnitAt))
        return ListFileEncoding::ShiftJis;
    const qint64 asUtf8 = plausibility(decodeUtf8Line(list.text), utf8Bytes);
    const qint64 asShiftJis = plausibility(decodeShiftJisLine(list.text, shiftJis), shiftJisBytes);
    return asUtf8 > asShiftJis ? ListFileEncoding::Utf8 : ListFileEncoding::ShiftJis;
}

} // namespace

ListFileEncoding listFileEncoding(QByteArrayView bytes)
{
    QStringDecoder shiftJis("Shift_JIS", QStringDecoder::Flag::Stateless);
    return encodingOf(listTextOf(bytes), shiftJis);
}

QStringList decodeListFile(QByteArrayView bytes)
{
    const ListText list = listTextOf(bytes);
    const QByteArrayView text = list.text;
    QStringDecoder shiftJis("Shift_JIS", QStringDecoder::Flag::Stateless);
    const bool utf8 = encodingOf(list, shiftJis) == ListFileEncoding::Utf8;
    const UnitReader unitAt = utf8 ? utf8UnitAt : shiftJisUnitAt;

    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < ListFileLineCountLimit) {
        qsizetype end = start;
        while (end < text.size() && text[end] != CarriageReturn && text[end] != LineFeed)
            ++end;
        const QByteArrayView line = cutToLimit(text.sliced(start, end - start), unitAt);
        lines.append(utf8 ? decodeUtf8Line(line) : decodeShiftJisLine(line, shiftJis));
        // CR LF is one line break; anything else is a break of its own
        if (end + 1 < text.size() && text[end] == CarriageReturn && text[end + 1] == LineFeed)
            ++end;
        start = end + 1;
    }
    return lines;
}
