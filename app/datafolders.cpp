// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/datafolders.h"

#include <QCoreApplication>
#include <QDir>

namespace datafolders {

QString dataFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        bin.filePath(QStringLiteral("../") + QStringLiteral(QUADRELLE_DATA_SUBDIR)));
}

QString soundFolder()
{
    return dataFolder() + QStringLiteral("/sounds");
}

QString picturesFolder()
{
    return dataFolder() + QStringLiteral("/pictures");
}

} // namespace datafolders
