// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The path to open for a file called name in folder ("" or "." for the current
// directory). Picture sets are often copied from case-insensitive file systems, so
// when no entry has exactly that name, an entry that differs only in letter case is
// taken instead (the first in sorted order). When nothing matches, the exact path is
// returned so that opening it fails in the ordinary way. A name starting with ":" is
// still a file's: the path then starts with "./".
QString findFileIgnoringCase(const QString &folder, const QString &name);
