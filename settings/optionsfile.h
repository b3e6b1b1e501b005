// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The settings file: one JSON object, described in docs/settings-format.md.
namespace settings {

// The options take two hundred bytes; anything much larger is no settings file.
inline constexpr qsizetype MaxFileSize = 64 * 1024;
// A window's side beyond this is no size a screen shows.
inline constexpr int MaxWindowSide = 16384;

enum class FileState {
    Missing,  // no file yet: the defaults
    Readable, // read whole
    Bad,      // not a regular file, unreadable, too large, not JSON of the options
};

struct ReadResult {
    FileState state = FileState::Missing;
    Options options; // the defaults unless Readable
    // Keys this version does not know (a later one's options), to be written back.
    QJsonObject unknown;
};

QByteArray toJson(const Options &options, const QJsonObject &unknown = {});
ReadResult fromJson(const QByteArray &json);

// At most MaxFileSize bytes of a regular file; a FIFO or a device is not even waited on.
ReadResult readFile(const QString &path);

} // namespace settings
