// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/photoloader.h"

#include "picturesets/picturememory.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

struct PhotoRead {
    std::optional<PhotoTiles> photo;
    QString error;
};

} // namespace

PhotoLoader::PhotoLoader(QObject *parent)
    : QObject(parent)
{
    // before any photo is read: they are read on whichever thread of Qt's pool is free
    keepPicturesOutOfArenas();
}

void PhotoLoader::load(const QString &path, QSize tileSize)
{
    const quint64 request = ++m_request;
    auto *watcher = new QFutureWatcher<PhotoRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path, request] {
        watcher->deleteLater();
        if (request != m_request)
            return; // replaced or cancelled
        const PhotoRead read = watcher->result();
        setLoading(false);
        if (read.photo)
            Q_EMIT loaded(path, *read.photo);
        else
            Q_EMIT failed(path, read.error);
    });
    watcher->setFuture(QtConcurrent::run([path, tileSize] {
        PhotoRead read;
        read.photo = readPhotoTiles(path, tileSize, &read.error);
        return read;
    }));
    setLoading(true);
}

void PhotoLoader::cancel()
{
    ++m_request;
    setLoading(false);
}

void PhotoLoader::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged(loading);
}
