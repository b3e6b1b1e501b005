// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The game takes no arguments of its own: --help and --version answer and end the
// program before any display is needed; Qt's own options (-platform, -display, ...)
// are left to QApplication; anything else is a usage error.
namespace commandline {

inline constexpr int UsageErrorExitCode = 2;

QString usage();
QString versionText();

// What --help or --version prints (to standard output, then exit 0), if one of them
// is among arguments (the program name first); the first of them counts.
std::optional<QString> earlyAnswer(const QStringList &arguments);

// The arguments that QApplication left over (the program name first), as an error
// message with the usage, or nothing when none is left.
std::optional<QString> leftOverError(const QStringList &arguments);

} // namespace commandline
