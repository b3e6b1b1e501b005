// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/datafolders.h"

#include "config-quadrelle.h"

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
    return besideBin(QString::fromLatin1(config::DataSubdir));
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
    return besideBin(QString::fromLatin1(config::PluginSubdir) + u'/' +
                     QString::fromLatin1(config::CuePlugin));
}

} // namespace datafolders
