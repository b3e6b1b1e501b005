// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table file on any bytes: it is refused or read, never a crash or an
// allocation beyond the tables' own size; what is read is written back unchanged.
#include "check.h"
#include "game/solver/patterntables.h"

#include <QByteArray>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto loaded = solver::PatternTables::fromFile(file);
    FUZZ_CHECK((loaded.tables == nullptr) ==
               (loaded.refusal != solver::PatternTables::Refusal::None));
    if (loaded.tables) {
        const auto again = solver::PatternTables::fromFile(loaded.tables->toFile());
        FUZZ_CHECK(again.tables != nullptr);
        for (int g = 0; g < solver::GroupCount; ++g) {
            const std::size_t n = solver::TableBytes;
            FUZZ_CHECK(std::equal(loaded.tables->table(g), loaded.tables->table(g) + n,
                                  again.tables->table(g)));
        }
    }
    return 0;
}
