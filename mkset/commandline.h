// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mkset/pictureset.h"

#include <QString>
#include <QStringList>

namespace mkset {

struct CommandLine {
    enum class Action { Make, ShowHelp, ShowVersion, Fail };

    Action action = Action::Fail;
    SetRequest request;
    QString text; // the help text, or the reason for Fail
};

// Reads the tool's arguments (the program name first), including the comment file.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace mkset
