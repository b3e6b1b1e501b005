// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QString>

namespace settings {

struct SaveResult {
    bool written = false; // false and no error: the options were those kept already
    QString error;        // why the file could not be written, as the system said
};

// The one settings file, in the game's configuration folder. Reading writes nothing,
// and neither does a change to the options already kept: the first file appears when
// the player first changes an option. A file that cannot be used stands for the
// defaults and is left as it is until then; the change replaces it whole. Two games
// that change options at once each write all of theirs: the last change wins, whole.
class OptionStore {
public:
    explicit OptionStore(QString folder);

    // The configuration folder the desktop gives the program
    // (QStandardPaths::AppConfigLocation).
    static QString standardFolder();

    QString folder() const { return m_folder; }
    QString filePath() const;

    // The options of the file, or the defaults when there is none or it cannot be used.
    Options load();
    // The options as last read or written.
    const Options &options() const { return m_options; }
    // The player chose these: written whole, with the keys of a later version that the
    // file holds now, unless they are the options kept already.
    SaveResult change(const Options &options);

private:
    QString m_folder;
    Options m_options;
};

} // namespace settings
