// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/listfilereader.h"

#include "files/regularfile.h"
#include "setformat/listfiledecoder.h"

#include <QFile>

std::optional<QStringList> readListFile(const QString &path)
{
    // one byte beyond the limit tells the decoder that the last line was cut
    const std::optional<QByteArray> bytes =
        files::RegularFile(QFile::encodeName(path))
            .read(ListFileUtf8Bom.size() + ListFileByteLimit + 1, files::Limit::Prefix);
    if (!bytes)
        return std::nullopt;
    return decodeListFile(*bytes);
}
