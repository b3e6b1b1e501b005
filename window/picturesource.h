// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"
#include "window/tileresolution.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class OpenDialog;
class PhotoLoader;
class QMimeData;
class QWidget;
struct PhotoTiles;

// What the tiles show: a picture set by its base name, or a photo cut into tiles in
// memory; chosen in Load or dropped on the window. It tells the set's comment (or the
// photo's name, size and folder) and the picture a game is played on.
class PictureSource : public QObject {
    Q_OBJECT
public:
    // The default set is "hi"; messages open over window.
    explicit PictureSource(QWidget *window);

    // The Load dialog (OpenDialog1), its one component.
    QObjectList components() const;
    OpenDialog *openDialog() const { return OpenDialog1; }
    QString baseName() const { return BaseName; }
    // The picture a game is played on, by the full path of its list file or photo.
    QString currentPicture() const;
    // The set's pictures for the board's grid, each tile at this size: on the standard
    // board its sixteen bitmaps, those that cannot be read missing; on another, the
    // picture they make cut again.
    std::vector<std::optional<QImage>> readSet(QSize size) const;
    // The board the pictures are cut for from now on.
    void setGrid(const grid::SquareGrid &grid) { m_grid = grid; }
    // The picture shown, cut again for the board: setChosen follows for a set,
    // photoChosen once a photo is read again.
    void cutAgain();

    // The resolution a photo's tiles are cut at, asked when its load begins.
    void setPhotoTileSize(std::function<TileResolution()> resolution)
    {
        m_photoTileSize = std::move(resolution);
    }
    // The picture shown, read again from its files for tiles of a new size: resampled
    // follows, at once for a set, once read for a photo. Nothing else changes.
    void resample(TileResolution resolution);
    // Load: the file the player chooses, if any.
    void choose();
    // Load Photo: the same, the dialog opening on pictures.
    void choosePhoto();
    // A list file names its set, whether or not it exists; a picture is cut into tiles.
    void loadChosen(const QString &path);
    // Drops a photo still being read: only the latest choice shows, and a game is
    // played with the pictures it starts with.
    void cancelPhoto();
    // The path of a single dropped file that Load could take, or nothing.
    static QByteArray droppedFile(const QMimeData *data);
    // A dropped file, as its bytes name it; one whose name is not UTF-8 is refused.
    void loadDropped(const QByteArray &nativePath);
    // What Comment shows, or nothing when the list file cannot be read (and says so).
    std::optional<QStringList> commentLines() const;

Q_SIGNALS:
    // A set was chosen: its pictures are read with readSet().
    void setChosen();
    // A photo was read and cut, for tiles of the resolution its load began with.
    void photoChosen(const std::vector<std::optional<QImage>> &tiles, TileResolution madeFor);
    // The picture shown, at the resolution resample() asked for.
    void resampled(const std::vector<std::optional<QImage>> &tiles, TileResolution madeFor);

private:
    void loadPhoto(const QString &path);
    void chooseOf(int type);
    void showPhoto(const QString &path, const PhotoTiles &photo);
    void refusePhoto(const QString &path, const QString &reason);
    void showResampled(const PhotoTiles &photo);

    QWidget *m_window;
    OpenDialog *OpenDialog1;
    PhotoLoader *m_photoLoader;
    // reads the photo shown again, apart from the player's choices: Start and a new
    // choice drop those, not this
    PhotoLoader *m_resampler;
    std::function<TileResolution()> m_photoTileSize;
    TileResolution m_photoResolution;    // of the photo being read
    TileResolution m_resampleResolution; // of the photo being read again
    grid::SquareGrid m_grid = grid::Standard;
    QString BaseName = QStringLiteral("hi");
    // A photo loaded in place of a set: what Comment tells of it.
    struct Photo {
        QString fileName;
        QSize pixelSize;
        QString folder;
        grid::SquareGrid grid; // the board its tiles are cut for
    };
    std::optional<Photo> m_photo;
};
