// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"
#include "records/records.h"
#include "widgets/secondarywindow.h"

#include <optional>
#include <vector>

class Label;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeView;
class QTreeWidget;
class SolveChart;
class SolvesTable;

// The Best Times window, on three pages. Best times: the ten best wins on the current
// picture and on all pictures, the player's own ranked first and those with a Hint or
// an Undo listed apart below them, the latest win of this session picked out, the
// counts of games under each list. Statistics: personal bests by time, moves and tiles
// per second and the averages of the last 5, 12, 50 and 100 solves, for the picture and
// for all pictures, with a chart of the last solves' times. Solves: every kept solve of
// the picture, from which Replay and Copy take the chosen one. Clear asks before it
// emits clearConfirmed(). It only shows what it is given, and fits the screen it is on.
class BestTimesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // dpi: the logical resolution the window is laid out for; 0 for its screen's.
    explicit BestTimesWindow(QWidget *parent = nullptr, int dpi = 0);

    // fileUnreadable: the records file could not be read, so nothing shows; it is
    // set aside when the next game ends. Only the records of boards of that side show.
    void showRecords(const records::Records &records, const QString &currentPicture,
                     const std::optional<records::Win> &latest, bool fileUnreadable,
                     int side = grid::Standard.side());

    // A picture as the window names it: a set by its name, a photo by its file name.
    static QString pictureName(const QString &path);

Q_SIGNALS:
    void clearConfirmed();
    void replayRequested(const records::Solve &solve);
    void copyRequested(const records::Solve &solve);

private:
    QWidget *timesPage();
    QWidget *statisticsPage();
    QWidget *solvesPage();
    void askToClear();
    void fillTimes(QTreeWidget *list, const QList<records::Win> &wins, bool withPicture,
                   const std::optional<records::Win> &latest);
    void fillStatistics(const std::vector<const records::Solve *> &picture,
                        const std::vector<const records::Solve *> &all);
    QString tallyText(const records::Tally &tally) const;
    std::optional<records::Solve> chosenSolve() const;
    void updateSolveButtons();
    void emitForChosen(void (BestTimesWindow::*signal)(const records::Solve &));
    void fitToScreen();

    QTabWidget *m_pages;
    Label *m_pictureHeading;
    QStackedWidget *m_pictureStack;
    QTreeWidget *m_pictureTimes;
    Label *m_pictureTally;
    QStackedWidget *m_overallStack;
    QTreeWidget *m_overallTimes;
    Label *m_overallTally;
    QTreeWidget *m_statistics;
    SolveChart *m_chart;
    SolvesTable *m_solves;
    QStackedWidget *m_solvesStack;
    QTreeView *m_solvesList;
    QPushButton *m_replay;
    QPushButton *m_copy;
    Label *m_fileNote;
};
