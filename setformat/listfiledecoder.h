// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// Longest line of a list file, in bytes; a longer line keeps only this much.
inline constexpr qsizetype ListFileLineLimit = 255;

// The lines of a picture set's list file, as the comment window shows them.
//
// List files are Shift-JIS text; a file that starts with a UTF-8 byte-order mark, or
// that is valid UTF-8 but not valid Shift-JIS, is read as UTF-8 instead. The rules work
// on the bytes: a byte 26 (end-of-file mark) ends the text; a line ends at CR LF, a
// lone CR or a lone LF, and a line break at the very end adds no empty line; a line
// longer than ListFileLineLimit bytes is cut back to the last whole character within
// the limit. Bytes that form no character come out as U+FFFD.
QStringList decodeListFile(const QByteArray &bytes);
