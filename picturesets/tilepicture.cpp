// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/tilepicture.h"

#include "files/regularfile.h"
#include "picturesets/bitmapreader.h"
#include "picturesets/otherpicture.h"
#include "picturesets/picturememory.h"

#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

// Reading is mostly waiting for the disk and walking rows: beyond a few threads more
// only add stacks and allocator arenas.
constexpr int MostReadingThreads = 4;
// Files this small in all (the bundled set's sixteen bitmaps are 300 KB) are read on
// the calling thread: starting the readers would take longer than the reading, and
// each would leave an allocator arena behind.
constexpr qint64 MostBytesReadInline = 512 * 1024;

qint64 bytesOnDisk(const QStringList &paths)
{
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFileInfo(path).size();
    return bytes;
}

} // namespace

std::optional<QImage> readTilePicture(const QString &path, QSize size)
{
    const auto file = files::openRegularFile(path);
    if (!file)
        return std::nullopt;
    if (looksLikeBitmap(*file))
        return readBitmap(*file, size);
    return readOtherPicture(*file, size);
}

std::vector<std::optional<QImage>> readTilePictures(const QStringList &paths, QSize size)
{
    keepPicturesOutOfArenas();
    std::vector<std::optional<QImage>> pictures;
    if (bytesOnDisk(paths) <= MostBytesReadInline) {
        pictures.reserve(static_cast<std::size_t>(paths.size()));
        for (const QString &path : paths)
            pictures.push_back(readTilePicture(path, size));
        return pictures;
    }
    {
        // A pool of the load's own: its threads end with it, so no idle thread keeps a
        // stack, and the allocator's arenas of those threads hold only freed memory.
        QThreadPool pool;
        pool.setMaxThreadCount(std::min(pool.maxThreadCount(), MostReadingThreads));
        pictures = QtConcurrent::blockingMapped<std::vector<std::optional<QImage>>>(
            &pool, paths, [size](const QString &path) { return readTilePicture(path, size); });
    }
    // The allocator keeps what a thread freed in that thread's arena, and a set of
    // large pictures frees megabytes there that a game showing 80-pixel tiles never
    // needs again.
    returnFreedMemory();
    return pictures;
}
