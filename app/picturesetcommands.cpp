// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's picture-set commands: Load and Comment.
#include "app/gamewords.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "game/gamerules.h"
#include "picturesets/opendialog.h"
#include "picturesets/photoloader.h"
#include "picturesets/photopicture.h"
#include "setformat/filelookup.h"
#include "setformat/listfilereader.h"
#include "setformat/nativename.h"
#include "setformat/setnames.h"
#include "widgets/colours.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

// The path of a single dropped file that Load could take (a list file or a picture),
// as the bytes the file system knows it by: a file manager percent-encodes them.
QByteArray droppedFile(const QMimeData *data)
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

} // namespace

void TForm1::Load1Click()
{
    if (!OpenDialog1->execute(this))
        return;
    loadChosen(OpenDialog1->fileName());
}

// A list file names its set, whether or not it exists; a picture is cut into tiles.
void TForm1::loadChosen(const QString &path)
{
    if (isPhotoFile(path)) {
        loadPhoto(path);
        return;
    }
    m_photoLoader->cancel();
    m_photo.reset();
    BaseName = baseNameOf(fileNameOfPath(path));
    Setpanel();
    beginPreview();
}

void TForm1::loadPhoto(const QString &path)
{
    m_photoLoader->load(path, tileImage(0)->size() * pictureRatio());
}

void TForm1::showPhoto(const QString &path, const PhotoTiles &photo)
{
    const QFileInfo file(path);
    m_photo = Photo{file.fileName(), photo.pixelSize, file.absolutePath()};
    resetTiles();
    // cut at the ratio the load began with, which the tiles still show at
    applyPictures({photo.tiles.cbegin(), photo.tiles.cend()},
                  std::max(1, photo.tiles.first().width() / tileImage(0)->width()));
    beginPreview();
}

void TForm1::refusePhoto(const QString &path, const QString &reason)
{
    QMessageBox::warning(
        this, startup::applicationTitle(),
        //: %1 is the picture's file name, %2 tells why.
        tr("The picture %1 cannot be used. %2").arg(QFileInfo(path).fileName(), reason));
}

void TForm1::beginPreview()
{
    m_game.loaded();
    // a preview still running keeps its own end: the interval is already set
    Timer1->setInterval(gamerules::PreviewInterval);
    tilePanel(grid::Standard.gapTile())->show();
    Panel20->setFontColor(colours::Blue);
    Panel20->setCaption(GameWords::timeCaption(m_game.seconds()));
    Panel19->setCaption(GameWords::moveCaption(m_game.moves()));
}

void TForm1::Comment1Click()
{
    if (m_photo) {
        showComment(
            {m_photo->fileName,
             //: A photo's size, shown by Comment: width x height.
             tr("%1 x %2 pixels").arg(m_photo->pixelSize.width()).arg(m_photo->pixelSize.height()),
             m_photo->folder});
        return;
    }
    const QString name = listFileName(BaseName);
    const std::optional<QStringList> lines = readListFile(findFileIgnoringCase(QString(), name));
    if (!lines) {
        QMessageBox::critical(this, startup::applicationTitle(),
                              //: %1 is the list file's name.
                              tr("ファイル %1 は開けません。").arg(name));
        return;
    }
    showComment(*lines);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (Load1->isEnabled() && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QByteArray nativePath = droppedFile(event->mimeData());
    if (!Load1->isEnabled() || nativePath.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends here, so the program it came from is not kept waiting; the load
    // and any message about it follow from the event loop.
    QMetaObject::invokeMethod(
        this, [this, nativePath] { loadDropped(nativePath); }, Qt::QueuedConnection);
}

void TForm1::loadDropped(const QByteArray &nativePath)
{
    if (!Load1->isEnabled())
        return;
    const QFileInfo file(QFile::decodeName(nativePath));
    if (!isQtFileName(nativePath)) {
        QMessageBox::warning(this, startup::applicationTitle(),
                             //: %1 is the dropped file's name, its bytes that are not UTF-8
                             //: shown as replacement characters.
                             tr("The file %1 cannot be opened: its name is not UTF-8 text. "
                                "Rename it and drop it again.")
                                 .arg(file.fileName()));
        return;
    }
    // as a choice in the dialog does: its folder becomes the current one
    QDir::setCurrent(file.absolutePath());
    OpenDialog1->setFileName(file.absoluteFilePath());
    loadChosen(file.absoluteFilePath());
}
