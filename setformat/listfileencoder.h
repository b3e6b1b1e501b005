// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace setformat {

// The bytes of a list file holding the given comment: Shift-JIS, each line ended by
// CR LF whatever line ends the text came with; a final line end adds no empty line.
// Fails, naming the first offending character, when the text holds a character that
// Shift-JIS cannot represent or a control character (the game's reader stops at
// character 26, so such text would not come back whole).
std::optional<QByteArray> encodeListFile(const QString &comment, QString *error);

// The text of a UTF-8 comment file, or nothing (with the reason) when it cannot be read
// or is not valid UTF-8. A leading byte order mark is dropped.
std::optional<QString> readCommentFile(const QString &path, QString *error);

} // namespace setformat
