// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mkset/pictureset.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace mkset {

struct CommandLine {
    enum class Action { Make, ShowHelp, ShowVersion, Fail };

    Action action = Action::Fail;
    SetRequest request;
    QString text; // the help text, or the reason for Fail
};

// Reads the tool's arguments (the program name first), as the bytes the program was
// given, including the comment file. The comment is UTF-8 text; paths and the name
// keep their bytes, whatever they are.
CommandLine parseCommandLine(const QList<QByteArray> &arguments);

} // namespace mkset
