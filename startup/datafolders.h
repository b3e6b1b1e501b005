// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Folders of the program's own data, found relative to the program itself: the
// installed tree and the build tree both keep them in share/quadrelle beside bin/,
// and the sound back-end in lib/quadrelle/plugins.
namespace datafolders {

QString dataFolder();
QString soundFolder();
QString picturesFolder();
QString translationsFolder(); // the program's .qm files
QString solverTables();
QString cuePlayerPlugin();

} // namespace datafolders
