// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the solver's pattern tables and writes them packed into one file, at build
// time, so the game only reads and checks them.
#include "game/solver/patternbuild.h"
#include "game/solver/patterntables.h"

#include <QSaveFile>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto tables = solver::buildPatternTables();
    if (!tables) {
        std::fprintf(stderr, "%s: a table's values do not fit their four bits\n", argv[0]);
        return 1;
    }
    const solver::PatternTables built(*tables);
    if (!built.holdsTables()) {
        std::fprintf(stderr, "%s: out of memory\n", argv[0]);
        return 1;
    }
    const QByteArray file = built.toFile();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("solver tables: %lld bytes packed, built and packed in %.2f s\n",
                static_cast<long long>(file.size()), seconds);
    return 0;
}
