// SPDX-License-Identifier: GPL-3.0-or-later
// The case-insensitive lookup on folders of any file names: an exact name wins; a
// loose match differs only in letter case and exists; without one, the exact path comes
// back. The input is up to four names, one a line; the last is looked up, the others are
// made as files first.
#include "setformat/filelookup.h"
#include "check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(QChar(0)) &&
           QFile::encodeName(name).size() < 200 &&
           QFile::decodeName(QFile::encodeName(name)) == name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList names = text.split(u'\n').mid(0, 4);
    const QString wanted = names.takeLast();
    if (!isPlainName(wanted))
        return 0;

    QDir dir(folder.path());
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QFile::remove(folder.path() + u'/' + entry);
    for (const QString &name : std::as_const(names)) {
        if (isPlainName(name)) {
            QFile file(folder.path() + u'/' + name);
            file.open(QIODevice::WriteOnly);
        }
    }

    const QString exact = folder.path() + u'/' + wanted;
    const QString found = findFileIgnoringCase(folder.path(), wanted);
    if (QFileInfo::exists(exact)) {
        FUZZ_CHECK(found == exact);
        return 0;
    }
    const bool looseMatch = std::any_of(names.cbegin(), names.cend(), [&](const QString &name) {
        return isPlainName(name) && name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (!looseMatch) {
        FUZZ_CHECK(found == exact);
        return 0;
    }
    const QFileInfo info(found);
    FUZZ_CHECK(info.exists() && info.absolutePath() == QFileInfo(exact).absolutePath());
    FUZZ_CHECK(info.fileName().compare(wanted, Qt::CaseInsensitive) == 0);
    return 0;
}
