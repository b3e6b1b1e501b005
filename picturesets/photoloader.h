// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturesets/photopicture.h"

#include <QObject>
#include <QSize>
#include <QString>

// Reads photos on Qt's thread pool, so the window that asked goes on painting and
// taking commands while a large photo decodes. Only the latest request is answered:
// a new load() or a cancel() makes any earlier one's result be dropped unseen (its
// decode runs to its end on the pool, within the decode budget, then is freed).
class PhotoLoader : public QObject {
    Q_OBJECT
public:
    explicit PhotoLoader(QObject *parent = nullptr);

    // Starts reading the photo at path, cut into the tiles of grid, each of tileSize, in
    // place of any read still running.
    void load(const QString &path, QSize tileSize, const grid::SquareGrid &grid = grid::Standard);
    // Forgets the read still running, if any.
    void cancel();
    // Whether a read is running whose result will be told.
    bool isLoading() const { return m_loading; }

Q_SIGNALS:
    void loaded(const QString &path, const PhotoTiles &photo);
    void failed(const QString &path, const QString &reason);
    void loadingChanged(bool loading);

private:
    void setLoading(bool loading);

    quint64 m_request = 0;
    bool m_loading = false;
};
