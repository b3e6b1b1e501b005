// SPDX-License-Identifier: GPL-3.0-or-later
#include "setformat/filelookup.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Qt takes a path that starts with ":" for one of its resources, never for a file.
QString onDisk(const QString &path)
{
    return path.startsWith(u':') ? QStringLiteral("./") + path : path;
}

} // namespace

QString findFileIgnoringCase(const QString &folder, const QString &name)
{
    const QString exact = (folder.isEmpty() || folder == QLatin1String("."))
                              ? onDisk(name)
                              : QDir(folder).path() + u'/' + name;
    const QFileInfo exactInfo(exact);
    if (name.isEmpty() || exactInfo.exists())
        return exact;

    // name may carry folders of its own; only its last component is matched loosely
    const QDir dir = exactInfo.dir();
    const QString wanted = exactInfo.fileName();
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return exact.left(exact.size() - wanted.size()) + entry;
    }
    return exact;
}
