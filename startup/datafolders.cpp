// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/datafolders.h"

#include <QCoreApplication>
#include <QDir>

namespace datafolders {

namespace {

QString besideBin(const QString &subfolder)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.filePath(QStringLiteral("../") + subfolder));
}

} // namespace

QString dataFolder()
{
    return besideBin(QStringLiteral(QUADRELLE_DATA_SUBDIR));
}

QString soundFolder()
{
    return dataFolder() + QStringLiteral("/sounds");
}

QString picturesFolder()
{
    return dataFolder() + QStringLiteral("/pictures");
}

QString translationsFolder()
{
    return dataFolder() + QStringLiteral("/translations");
}

QString solverTables()
{
    return dataFolder() + QStringLiteral("/solver/tables.bin");
}

QString cuePlayerPlugin()
{
    return besideBin(QStringLiteral(QUADRELLE_PLUGIN_SUBDIR "/" QUADRELLE_CUE_PLUGIN));
}

} // namespace datafolders
