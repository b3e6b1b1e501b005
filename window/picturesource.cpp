// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/picturesource.h"

#include "game/board.h"
#include "picturesets/opendialog.h"
#include "picturesets/photoloader.h"
#include "picturesets/photopicture.h"
#include "picturesets/setrecut.h"
#include "picturesets/tilepicture.h"
#include "setformat/filelookup.h"
#include "setformat/listfilereader.h"
#include "setformat/nativename.h"
#include "setformat/setnames.h"
#include "setformat/tilesplit.h"
#include "startup/datafolders.h"
#include "startup/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>

// The texts keep the main window's context, where the translations have them.
PictureSource::PictureSource(QWidget *window)
    : QObject(window)
    , m_window(window)
    , OpenDialog1(new OpenDialog(window))
    , m_photoLoader(new PhotoLoader(this))
    , m_resampler(new PhotoLoader(this))
{
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    //: Load's file type for photos and other pictures.
    const QString pictures = QCoreApplication::translate("TForm1", "Pictures");
    // the kinds a player knows by name, not the two dozen patterns
    //: Load's file type for pictures as its list shows it: %1 names the common kinds
    //: ("PNG, JPEG, BMP, GIF, WebP"); the others are read too.
    const QString listed = QCoreApplication::translate("TForm1", "Pictures (%1, …)")
                               .arg(commonPhotoKinds().join(QStringLiteral(", ")));
    OpenDialog1->addFilter({pictures, photoPatterns().join(u' '), listed});
    OpenDialog1->setBundledSetsFolder(datafolders::picturesFolder());
    connect(m_photoLoader, &PhotoLoader::loaded, this, &PictureSource::showPhoto);
    connect(m_photoLoader, &PhotoLoader::failed, this, &PictureSource::refusePhoto);
    // a photo that cannot be read again keeps the tiles it has, stretched
    connect(m_resampler, &PhotoLoader::loaded, this,
            [this](const QString &, const PhotoTiles &photo) { showResampled(photo); });
    connect(m_photoLoader, &PhotoLoader::loadingChanged, this, [this](bool loading) {
        if (loading)
            m_window->setCursor(Qt::BusyCursor);
        else
            m_window->unsetCursor();
    });
}

QObjectList PictureSource::components() const
{
    return {OpenDialog1};
}

QString PictureSource::currentPicture() const
{
    if (m_photo)
        return QDir(m_photo->folder).filePath(m_photo->fileName);
    const QString listFile = findFileIgnoringCase(QString(), listFileName(BaseName));
    return QDir::cleanPath(QFileInfo(listFile).absoluteFilePath());
}

std::vector<std::optional<QImage>> PictureSource::readSet(QSize size) const
{
    QStringList paths;
    for (int i = 0; i < setformat::TileCount; ++i)
        paths << findFileIgnoringCase(QString(), pictureFileName(BaseName, i));
    if (m_grid == setformat::SetGrid)
        return readTilePictures(paths, size);
    return setrecut::recut(readTilePictures(paths, setrecut::setTileSize(m_grid, size)), m_grid,
                           size);
}

// A photo still being read is the latest choice: it is cut for the new board as it
// comes, or, refused, leaves the one shown to be cut again.
void PictureSource::cutAgain()
{
    if (!m_photo)
        Q_EMIT setChosen();
    else if (!m_photoLoader->isLoading())
        loadChosen(currentPicture());
}

namespace {

// The file types of the Load dialog, in its list.
constexpr int ListFileType = 0;
constexpr int PictureType = 1;

} // namespace

void PictureSource::resample(TileResolution resolution)
{
    m_resampler->cancel();
    if (!m_photo) {
        Q_EMIT resampled(readSet(resolution.size), resolution);
        return;
    }
    m_resampleResolution = resolution;
    m_resampler->load(currentPicture(), resolution.size, m_grid);
}

void PictureSource::showResampled(const PhotoTiles &photo)
{
    // read for the board of before a change of side: the change cuts the photo anew
    if (photo.tiles.size() != m_grid.cellCount())
        return;
    Q_EMIT resampled({photo.tiles.cbegin(), photo.tiles.cend()}, m_resampleResolution);
}

void PictureSource::loadPhoto(const QString &path)
{
    m_resampler->cancel();
    m_photoResolution = m_photoTileSize ? m_photoTileSize() : TileResolution{};
    m_photoLoader->load(path, m_photoResolution.size, m_grid);
}

void PictureSource::choose()
{
    chooseOf(ListFileType);
}

void PictureSource::choosePhoto()
{
    chooseOf(PictureType);
}

void PictureSource::chooseOf(int type)
{
    if (!OpenDialog1->execute(m_window, type))
        return;
    loadChosen(OpenDialog1->fileName());
}

void PictureSource::loadChosen(const QString &path)
{
    if (isPhotoFile(path)) {
        loadPhoto(path);
        return;
    }
    m_photoLoader->cancel();
    m_resampler->cancel();
    m_photo.reset();
    BaseName = baseNameOf(fileNameOfPath(path));
    Q_EMIT setChosen();
}

void PictureSource::cancelPhoto()
{
    m_photoLoader->cancel();
}

void PictureSource::showPhoto(const QString &path, const PhotoTiles &photo)
{
    if (photo.tiles.size() != m_grid.cellCount()) {
        // cut for the board of before a change of side, as it was being read
        loadPhoto(path);
        return;
    }
    // the picture shown before, read again for a resize since this load began, is gone
    m_resampler->cancel();
    const QFileInfo file(path);
    m_photo = Photo{file.fileName(), photo.pixelSize, file.absolutePath(), m_grid};
    // cut for the tiles as the load began; a resize since then reads it again
    Q_EMIT photoChosen({photo.tiles.cbegin(), photo.tiles.cend()}, m_photoResolution);
}

void PictureSource::refusePhoto(const QString &path, const QString &reason)
{
    QMessageBox::warning(m_window, startup::applicationTitle(),
                         //: %1 is the picture's file name, %2 tells why.
                         QCoreApplication::translate("TForm1", "The picture %1 cannot be used. %2")
                             .arg(QFileInfo(path).fileName(), reason));
    if (m_photo && m_photo->grid != m_grid && path != currentPicture())
        loadPhoto(currentPicture());
}

// As the bytes the file system knows it by: a file manager percent-encodes them.
QByteArray PictureSource::droppedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QByteArray path =
        QByteArray::fromPercentEncoding(urls.first().path(QUrl::FullyEncoded).toLatin1());
    const QString name = QFile::decodeName(path);
    const bool listFile = QFileInfo(name).suffix().compare(u"lst", Qt::CaseInsensitive) == 0;
    return listFile || isPhotoFile(name) ? path : QByteArray();
}

void PictureSource::loadDropped(const QByteArray &nativePath)
{
    const QFileInfo file(QFile::decodeName(nativePath));
    if (!isQtFileName(nativePath)) {
        QMessageBox::warning(
            m_window, startup::applicationTitle(),
            //: %1 is the dropped file's name, its bytes that are not UTF-8
            //: shown as replacement characters.
            QCoreApplication::translate("TForm1",
                                        "The file %1 cannot be opened: its name is not UTF-8 text. "
                                        "Rename it and drop it again.")
                .arg(file.fileName()));
        return;
    }
    // as a choice in the dialog does: its folder becomes the current one
    QDir::setCurrent(file.absolutePath());
    OpenDialog1->setFileName(file.absoluteFilePath());
    loadChosen(file.absoluteFilePath());
}

std::optional<QStringList> PictureSource::commentLines() const
{
    if (m_photo) {
        return QStringList{m_photo->fileName,
                           //: A photo's size, shown by Comment: width x height.
                           QCoreApplication::translate("TForm1", "%1 x %2 pixels")
                               .arg(m_photo->pixelSize.width())
                               .arg(m_photo->pixelSize.height()),
                           m_photo->folder};
    }
    const QString name = listFileName(BaseName);
    const std::optional<QStringList> lines = readListFile(findFileIgnoringCase(QString(), name));
    if (!lines) {
        QMessageBox::critical(
            m_window, startup::applicationTitle(),
            //: %1 is the list file's name.
            QCoreApplication::translate("TForm1", "ファイル %1 は開けません。").arg(name));
    }
    return lines;
}
