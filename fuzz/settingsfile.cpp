// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on any bytes: read, it is either refused as a whole, leaving the
// defaults, or gives options within their rules (a side a board can have), and those
// options written again with the keys kept read back the same.
#include "check.h"
#include "settings/optionsfile.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const settings::ReadResult read = settings::fromJson(bytes);
    FUZZ_CHECK(read.state == settings::FileState::Readable ||
               read.state == settings::FileState::Bad);
    if (read.state != settings::FileState::Readable) {
        FUZZ_CHECK(read.options == settings::Options{} && read.unknown.isEmpty());
        return 0;
    }
    FUZZ_CHECK(grid::SquareGrid::isSide(read.options.side));
    const settings::ReadResult again =
        settings::fromJson(settings::toJson(read.options, read.unknown));
    FUZZ_CHECK(again.state == settings::FileState::Readable);
    FUZZ_CHECK(again.options == read.options);
    FUZZ_CHECK(again.unknown == read.unknown);
    return 0;
}
