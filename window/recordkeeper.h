// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamemodel.h"
#include "records/recordstore.h"

#include <QObject>

#include <optional>

class BestTimesWindow;
class QWidget;

// The records of games as the window keeps them: the game being played, what it adds
// to the best times when it ends (once), the notice of a file set aside or a result
// not kept (told once, after the result dialog), and Game > Best Times.
class RecordKeeper : public QObject {
    Q_OBJECT
public:
    // Messages and Best Times open over window.
    explicit RecordKeeper(QWidget *window);

    // A game begins on this picture (the full path of its list file or photo), on a
    // board of this side.
    void started(const QString &picture, bool unsolvable, int side);
    // The win the game played so far would be.
    records::Win winSoFar(const game::GameModel &game) const;
    // The game being played ended so (with its log when it was won or given up); nothing
    // without one.
    void ended(records::Outcome outcome, std::optional<records::Win> win = {},
               std::optional<game::SolveLog> solve = {});
    // Tells of a records file set aside or a result not kept, once.
    void tellNotice(QWidget *over = nullptr);
    // Best Times of boards of this side, marking the wins on this picture.
    void showBestTimes(const QString &picture, int side);

signals:
    // A kept solve chosen in Best Times to be played back (Best Times has closed first, so
    // the board is free to watch) or put on the clipboard.
    void replayRequested(const game::SolveLog &log);
    void copyRequested(const game::SolveLog &log);

private:
    void showRecords();
    void clearRecords();

    QWidget *m_window;
    records::RecordStore m_records;
    std::optional<records::GameEnd> m_unfinished;
    std::optional<records::Win> m_latestWin;
    std::optional<records::SaveResult> m_recordNotice;
    BestTimesWindow *m_bestTimes = nullptr;
    QString m_shownPicture;
    int m_shownSide = grid::Standard.side();
};
