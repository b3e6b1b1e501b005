// SPDX-License-Identifier: GPL-3.0-or-later
// Changes the options in a folder, as a player does in a game: one write each.
// settingswriter FOLDER SIDE COUNT: COUNT changes, all on boards of SIDE, the first
// turning slideWholeLines and solvableDealsOnly on and picturesOnEveryTile off, each
// next one turning all three over. Exits 1 with the failure on standard error.
#include "settings/optionstore.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: settingswriter FOLDER SIDE COUNT\n");
        return 2;
    }
    settings::OptionStore store(QString::fromLocal8Bit(argv[1]));
    store.load();
    const int side = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        const bool even = i % 2 == 0;
        const settings::SaveResult saved = store.change({side, even, !even, even});
        if (!saved.written) {
            std::fprintf(stderr, "not written: %s\n", saved.error.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
