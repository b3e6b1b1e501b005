// The main window's picture-set commands: Load and Comment.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "game/countertext.h"
#include "game/gamerules.h"
#include "picturesets/opendialog.h"
#include "setformat/filelookup.h"
#include "setformat/listfiledecoder.h"
#include "setformat/setnames.h"
#include "widgets/colours.h"
#include "widgets/image.h"
#include "widgets/panel.h"
#include "widgets/windowtimer.h"

#include <QFile>
#include <QMessageBox>

void TForm1::Load1Click()
{
    if (!OpenDialog1->execute(this))
        return;
    BaseName = baseNameOf(fileNameOfPath(OpenDialog1->fileName()));
    Setpanel();
    m_game.loaded();
    // a preview still running keeps its own end: the interval is already set
    Timer1->setInterval(gamerules::PreviewInterval);
    tilePanel(board::GapTile)->show();
    Panel20->setFontColor(colours::Blue);
    Panel20->setCaption(timeCaption(m_game.seconds()));
    Panel19->setCaption(moveCaption(m_game.moves()));
}

void TForm1::Comment1Click()
{
    const QString name = listFileName(BaseName);
    QFile file(findFileIgnoringCase(QString(), name));
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, QString::fromUtf8(startup::ApplicationTitle),
                              QStringLiteral("ファイル %1 は開けません。").arg(name));
        return;
    }
    showComment(decodeListFile(file.readAll()));
}
