// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/setnames.h"

#include "game/countertext.h"

#include <cstdint>

namespace {

// Characters dropped from the end of a file name to get its base name.
constexpr int ExtensionLength = 4;

} // namespace

QString fileNameOfPath(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString baseNameOf(const QString &fileName)
{
    qsizetype end = fileName.size();
    for (int dropped = 0; dropped < ExtensionLength && end > 0; ++dropped) {
        --end;
        if (end > 0 && fileName.at(end).isLowSurrogate() && fileName.at(end - 1).isHighSurrogate())
            --end;
    }
    return fileName.left(end);
}

QString listFileName(const QString &base)
{
    return base + QStringLiteral(".LST");
}

QString pictureFileName(const QString &base, int tile)
{
    return base + ZeroPad(static_cast<std::int16_t>(tile), 2) + QStringLiteral(".BMP");
}
