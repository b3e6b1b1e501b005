// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"
#include "records/records.h"
#include "widgets/secondarywindow.h"

#include <optional>

class Label;
class QTreeWidget;

// The Best Times window: the ten best wins on the current picture and on all
// pictures, best first, wins with a Hint or an Undo marked and the latest win of this
// session picked out; the counts of games under each list; and Clear, which asks
// before it emits clearConfirmed(). It only shows what it is given.
class BestTimesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit BestTimesWindow(QWidget *parent = nullptr);

    // fileUnreadable: the records file could not be read, so nothing shows; it is
    // set aside when the next game ends. Only the records of boards of that side show.
    void showRecords(const records::Records &records, const QString &currentPicture,
                     const std::optional<records::Win> &latest, bool fileUnreadable,
                     int side = grid::Standard.side());

Q_SIGNALS:
    void clearConfirmed();

private:
    void askToClear();
    void fillTimes(QTreeWidget *list, const QList<records::Win> &wins, bool withPicture,
                   const std::optional<records::Win> &latest);
    QString tallyText(const records::Tally &tally) const;

    Label *m_pictureHeading;
    QTreeWidget *m_pictureTimes;
    Label *m_pictureTally;
    QTreeWidget *m_overallTimes;
    Label *m_overallTally;
    Label *m_fileNote;
};
