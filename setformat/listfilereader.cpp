// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/listfilereader.h"

#include "setformat/listfiledecoder.h"
#include "setformat/regularfile.h"

#include <QFile>

std::optional<QStringList> readListFile(const QString &path)
{
    // one byte beyond the limit tells the decoder that the last line was cut
    const std::optional<QByteArray> bytes =
        readRegularFile(QFile::encodeName(path), ListFileUtf8Bom.size() + ListFileByteLimit + 1);
    if (!bytes)
        return std::nullopt;
    return decodeListFile(*bytes);
}
