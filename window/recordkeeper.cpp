// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recordkeeper.h"

#include "dialogs/besttimeswindow.h"
#include "startup/startup.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include <utility>

// The texts keep the main window's context, where the translations have them.
namespace {

// What was wrong with a records file that was set aside, as a sentence.
QString setAsideReason(records::FileState state, const QString &error)
{
    // The switch has no default, so a compiler that checks enum switches can point out a state
    // added without a text.
    switch (state) {
    case records::FileState::Unreadable:
        // An empty error stands for something other than a regular file; otherwise the error text
        // goes into the message.
        return error.isEmpty()
                   ? QCoreApplication::translate("TForm1",
                                                 "The best times file is not a regular file.")
                   : QCoreApplication::translate("TForm1",
                                                 "The best times file cannot be read (%1).")
                         .arg(error);
    case records::FileState::Corrupt:
        return QCoreApplication::translate("TForm1", "The best times file is damaged.");
    case records::FileState::Newer:
        return QCoreApplication::translate(
            "TForm1", "The best times file was written by a newer version of the game.");
    case records::FileState::TooLarge:
        return QCoreApplication::translate("TForm1", "The best times file is larger than %1 MB.")
            .arg(records::MaxFileSize / (1024 * 1024));
    // Neither state gives a reason to set a file aside, so both fall through to the empty string.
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
        return QCoreApplication::translate("TForm1", "The folder %1 cannot be made (%2).")
            .arg(store.folder(), result.error);
    case records::SaveFailure::Lock:
        // An empty error means that another game holds the lock; a text means that locking itself
        // failed.
        return result.error.isEmpty()
                   ? QCoreApplication::translate("TForm1",
                                                 "The best times file is in use by another game.")
                   : QCoreApplication::translate("TForm1",
                                                 "The best times file cannot be locked (%1).")
                         .arg(result.error);
    case records::SaveFailure::SetAside:
        return QCoreApplication::translate("TForm1",
                                           "The unreadable file %1 cannot be moved aside (%2).")
            .arg(store.filePath(), result.error);
    case records::SaveFailure::Write:
        return QCoreApplication::translate("TForm1", "The file %1 cannot be written (%2).")
            .arg(store.filePath(), result.error);
    case records::SaveFailure::TooLarge:
        return QCoreApplication::translate("TForm1", "The best times file is full.");
    case records::SaveFailure::None:
        break;
    }
    return {};
}

// A save the player hears of: it failed, or an unreadable file was set aside.
bool needsNotice(const records::SaveResult &saved)
{
    // Both halves can hold for one save: the old file was moved aside and the new one then failed
    // to be written.
    return saved.failure != records::SaveFailure::None || !saved.setAsideAs.isEmpty();
}

} // namespace

RecordKeeper::RecordKeeper(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_records(records::RecordStore::standardFolder())
{}

// Holds the game in m_unfinished until ended() takes it. A game still held there is replaced
// without being recorded; outcome, win and solve log are filled in at the end.
void RecordKeeper::started(const QString &picture, bool unsolvable, int side)
{
    records::GameEnd game;
    game.picture = picture;
    game.unsolvableDeal = unsolvable;
    game.side = side;
    m_unfinished = std::move(game);
}

// Reads the model without ending the game, so m_unfinished stays as it is. The picture comes from
// started() and is empty when no game is held. A count of 40000 moves, which a signed 16-bit
// counter shows as -25536, is stored as 40000 again by the cast.
records::Win RecordKeeper::winSoFar(const game::GameModel &game) const
{
    records::Win win;
    win.picture = m_unfinished ? m_unfinished->picture : QString();
    win.seconds = game.seconds();
    // the move counter wraps past 32767 as a signed count; a record reads it unsigned
    win.moves = static_cast<std::uint16_t>(game.moves());
    win.hintUsed = game.hintUsed();
    win.undoUsed = game.undoUsed();
    win.date = records::wholeSeconds(QDateTime::currentDateTimeUtc());
    win.side = game.board().grid().side();
    return win;
}

void RecordKeeper::ended(records::Outcome outcome, std::optional<records::Win> win,
                         std::optional<game::SolveLog> solve)
{
    // A second end of the same game stops here, as the first one emptied m_unfinished.
    if (!m_unfinished)
        return;
    // Emptied before the save, so a game whose save fails is not added again by a later call.
    records::GameEnd game = *std::exchange(m_unfinished, std::nullopt);
    game.outcome = outcome;
    game.win = std::move(win);
    game.solve = std::move(solve);
    const records::SaveResult saved = m_records.add(game);
    // Set after a successful save, so that Best Times is not handed a latest win that was not
    // kept.
    if (saved.failure == records::SaveFailure::None && game.win)
        m_latestWin = game.win;
    // A save without a notice leaves an earlier, still untold one in place.
    if (needsNotice(saved))
        m_recordNotice = saved;
}

void RecordKeeper::tellNotice(QWidget *over)
{
    if (!m_recordNotice)
        return;
    // Taken out before the message box opens: its event loop can run other code, and a nested call
    // then finds nothing left to tell.
    const records::SaveResult notice = *std::exchange(m_recordNotice, std::nullopt);
    QStringList paragraphs;
    // The file set aside comes first, then the failure, in the order they happened. needsNotice()
    // let the notice through, so at least one paragraph is there.
    if (!notice.setAsideAs.isEmpty())
        paragraphs << setAsideReason(notice.setAsideState, notice.setAsideError) + u' ' +
                          QCoreApplication::translate(
                              "TForm1", "It has been kept as %1 in %2, and a new one started.")
                              .arg(notice.setAsideAs, m_records.folder());
    if (notice.failure != records::SaveFailure::None)
        paragraphs << QCoreApplication::translate(
                          "TForm1", "This result could not be added to the best times.") +
                          u' ' + failureReason(notice, m_records) + u' ' +
                          QCoreApplication::translate("TForm1",
                                                      "The best times kept so far are unchanged.");
    QMessageBox::warning(over ? over : m_window, startup::applicationTitle(),
                         paragraphs.join(QStringLiteral("\n\n")));
}

void RecordKeeper::showBestTimes(const QString &picture, int side)
{
    // The window is made on first use and kept for later calls. Connecting inside this block keeps
    // each signal at one connection; outside it, every opening would add another and one click
    // would act several times.
    if (!m_bestTimes) {
        m_bestTimes = new BestTimesWindow(m_window);
        connect(m_bestTimes, &BestTimesWindow::clearConfirmed, this, &RecordKeeper::clearRecords);
        connect(m_bestTimes, &BestTimesWindow::replayRequested, this,
                [this](const records::Solve &solve) {
                    // Ends the exec() in showBestTimes(); the queued call below runs once control
                    // is back in an event loop.
                    m_bestTimes->accept();
                    // after the modal loop has returned, so the replay's controls take input
                    QMetaObject::invokeMethod(
                        this, [this, log = solve.log] { emit replayRequested(log); },
                        Qt::QueuedConnection);
                });
        connect(m_bestTimes, &BestTimesWindow::copyRequested, this,
                [this](const records::Solve &solve) { emit copyRequested(solve.log); });
    }
    // Remembered because clearRecords() fills the window again while it is open and has no picture
    // or side of its own.
    m_shownPicture = picture;
    m_shownSide = side;
    // The list has to be filled before exec(), which does not return until the window closes.
    showRecords();
    m_bestTimes->exec();
}

void RecordKeeper::showRecords()
{
    // Read from the store at each showing, so results added since the last one appear.
    const records::ReadResult kept = m_records.load();
    m_bestTimes->showRecords(kept.records, m_shownPicture, m_latestWin,
                             !records::replaceable(kept.state), m_shownSide);
}

void RecordKeeper::clearRecords()
{
    const records::SaveResult cleared = m_records.clear();
    // After a failed clear the latest win is kept, so the refreshed list can still be given it.
    if (cleared.failure == records::SaveFailure::None)
        m_latestWin.reset();
    // Unlike ended(), this replaces whatever notice was waiting, even with none, so tellNotice()
    // below speaks of the clearing alone.
    m_recordNotice = needsNotice(cleared) ? std::optional(cleared) : std::nullopt;
    // Refreshed before the message opens, so the list behind it already shows the outcome.
    showRecords();
    tellNotice(m_bestTimes);
}
