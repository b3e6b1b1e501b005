// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's records: what a game that ends adds to the best times, and the
// Best Times command. A problem with the file is told after the result dialog.
#include "window/mainwindow.h"
#include "startup/startup.h"
#include "dialogs/besttimeswindow.h"
#include "setformat/filelookup.h"
#include "setformat/setnames.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace {

// What was wrong with a records file that was set aside, as a sentence.
QString setAsideReason(records::FileState state, const QString &error)
{
    switch (state) {
    case records::FileState::Unreadable:
        return error.isEmpty() ? TForm1::tr("The best times file is not a regular file.")
                               : TForm1::tr("The best times file cannot be read (%1).").arg(error);
    case records::FileState::Corrupt:
        return TForm1::tr("The best times file is damaged.");
    case records::FileState::Newer:
        return TForm1::tr("The best times file was written by a newer version of the game.");
    case records::FileState::TooLarge:
        return TForm1::tr("The best times file is larger than %1 MB.")
            .arg(records::MaxFileSize / (1024 * 1024));
    case records::FileState::Missing:
    case records::FileState::Readable:
        break;
    }
    return {};
}

// Why a result was not kept, as a sentence.
QString failureReason(const records::SaveResult &result, const records::RecordStore &store)
{
    switch (result.failure) {
    case records::SaveFailure::Folder:
        return TForm1::tr("The folder %1 cannot be made (%2).").arg(store.folder(), result.error);
    case records::SaveFailure::Lock:
        return result.error.isEmpty()
                   ? TForm1::tr("The best times file is in use by another game.")
                   : TForm1::tr("The best times file cannot be locked (%1).").arg(result.error);
    case records::SaveFailure::SetAside:
        return TForm1::tr("The unreadable file %1 cannot be moved aside (%2).")
            .arg(store.filePath(), result.error);
    case records::SaveFailure::Write:
        return TForm1::tr("The file %1 cannot be written (%2).")
            .arg(store.filePath(), result.error);
    case records::SaveFailure::TooLarge:
        return TForm1::tr("The best times file is full.");
    case records::SaveFailure::None:
        break;
    }
    return {};
}

} // namespace

// The picture a game is played on, by the full path of its list file or photo.
QString TForm1::currentPicture() const
{
    if (m_photo)
        return QDir(m_photo->folder).filePath(m_photo->fileName);
    const QString listFile = findFileIgnoringCase(QString(), listFileName(BaseName));
    return QDir::cleanPath(QFileInfo(listFile).absoluteFilePath());
}

records::Win TForm1::winSoFar() const
{
    records::Win win;
    win.picture = m_unfinished ? m_unfinished->picture : QString();
    win.seconds = m_game.seconds();
    // the move counter wraps past 32767 as a signed count; a record reads it unsigned
    win.moves = static_cast<std::uint16_t>(m_game.moves());
    win.hintUsed = m_game.hintUsed();
    win.undoUsed = m_game.undoUsed();
    win.date = records::wholeSeconds(QDateTime::currentDateTimeUtc());
    return win;
}

namespace {

// A save the player hears of: it failed, or an unreadable file was set aside.
bool needsNotice(const records::SaveResult &saved)
{
    return saved.failure != records::SaveFailure::None || !saved.setAsideAs.isEmpty();
}

} // namespace

void TForm1::recordGameEnd(records::Outcome outcome, std::optional<records::Win> win)
{
    if (!m_unfinished)
        return;
    records::GameEnd game = *std::exchange(m_unfinished, std::nullopt);
    game.outcome = outcome;
    game.win = std::move(win);
    const records::SaveResult saved = m_records.add(game);
    if (saved.failure == records::SaveFailure::None && game.win)
        m_latestWin = game.win;
    if (needsNotice(saved))
        m_recordNotice = saved;
}

void TForm1::tellRecordNotice(QWidget *over)
{
    if (!m_recordNotice)
        return;
    const records::SaveResult notice = *std::exchange(m_recordNotice, std::nullopt);
    QStringList paragraphs;
    if (!notice.setAsideAs.isEmpty())
        paragraphs << setAsideReason(notice.setAsideState, notice.setAsideError) + u' ' +
                          tr("It has been kept as %1 in %2, and a new one started.")
                              .arg(notice.setAsideAs, m_records.folder());
    if (notice.failure != records::SaveFailure::None)
        paragraphs << tr("This result could not be added to the best times.") + u' ' +
                          failureReason(notice, m_records) + u' ' +
                          tr("The best times kept so far are unchanged.");
    QMessageBox::warning(over ? over : this, startup::applicationTitle(),
                         paragraphs.join(QStringLiteral("\n\n")));
}

void TForm1::BestTimes1Click()
{
    if (!m_bestTimes) {
        m_bestTimes = new BestTimesWindow(this);
        connect(m_bestTimes, &BestTimesWindow::clearConfirmed, this, &TForm1::clearRecords);
    }
    showRecords();
    m_bestTimes->exec();
}

void TForm1::showRecords()
{
    const records::ReadResult kept = m_records.load();
    m_bestTimes->showRecords(kept.records, currentPicture(), m_latestWin,
                             !records::replaceable(kept.state));
}

void TForm1::clearRecords()
{
    const records::SaveResult cleared = m_records.clear();
    if (cleared.failure == records::SaveFailure::None)
        m_latestWin.reset();
    m_recordNotice = needsNotice(cleared) ? std::optional(cleared) : std::nullopt;
    showRecords();
    tellRecordNotice(m_bestTimes);
}

// A game left running when the window closes still counts as started.
void TForm1::closeEvent(QCloseEvent *event)
{
    recordGameEnd(records::Outcome::Left);
    QMainWindow::closeEvent(event);
}
