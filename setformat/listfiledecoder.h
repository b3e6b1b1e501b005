// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// Longest line of a list file, in bytes; a longer line keeps only this much.
inline constexpr qsizetype ListFileLineLimit = 255;

// Only the start of a list file is read: its first ListFileByteLimit bytes and, of
// those, the first ListFileLineCountLimit lines. A comment is a few lines of text, and
// these bounds keep a huge or endless file from freezing the game or filling memory
// (at most about 5 MB of text reaches the comment window).
inline constexpr qsizetype ListFileByteLimit = 1024 * 1024;
inline constexpr qsizetype ListFileLineCountLimit = 10000;

// The UTF-8 byte-order mark, which makes a list file UTF-8 text.
inline constexpr QByteArrayView ListFileUtf8Bom("\xef\xbb\xbf");

enum class ListFileEncoding { ShiftJis, Utf8 };

// The encoding decodeListFile reads the bytes of a list file in (see there).
ListFileEncoding listFileEncoding(QByteArrayView bytes);

// The lines of a picture set's list file, as the comment window shows them.
//
// The encoding: list files are Shift-JIS text. A file that starts with a UTF-8
// byte-order mark is UTF-8. Bytes that are well-formed UTF-8 and hold more than ASCII
// may be either, as short Shift-JIS texts are often well-formed UTF-8 too ("ﾃｽ" is the
// UTF-8 of "ý"); both readings are then scored for plausibility, and UTF-8 is taken only
// when its reading scores higher. A character counts its bytes for its reading when it
// is plausible there and against it when it is implausible:
// - kana, kanji, CJK punctuation and full-width forms are plausible;
// - half-width katakana are plausible unless they touch an ASCII letter or digit or a
//   full-width character: they stand in runs of their own;
// - accented Latin letters are plausible beside another Latin letter ("Café"), neutral
//   when alone;
// - Latin-1 signs ("°", "©") and typographic punctuation ("…", "–") are plausible
//   beside an ASCII character, neutral otherwise;
// - Greek, Cyrillic, other symbols and emoji are neutral;
// - everything else (other scripts, private use, bytes that form no character) is
//   implausible.
//
// The rules then work on the bytes: only the start of the file counts (see the limits
// above); a byte 26 (end-of-file mark) ends the text; a line ends at CR LF, a lone CR or
// a lone LF, and a line break at the very end adds no empty line; a line longer than
// ListFileLineLimit bytes is cut back to the last whole character within the limit.
// Bytes that form no character come out as U+FFFD.
QStringList decodeListFile(QByteArrayView bytes);
