// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <QAbstractTableModel>

// The kept solves of one puzzle as rows, the latest first: date, time, moves, tiles per
// second, the shortest solution with the moves over it, and notes (Hint, Undo, given
// up). A model rather than items, so that ten thousand solves cost nothing until shown.
class SolvesTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Time, Moves, Tps, Shortest, Notes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setSolves(const QList<records::Solve> &solves);
    // The solve shown in that row.
    const records::Solve &solveAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const records::Solve &solve, int column) const;

    QList<records::Solve> m_solves; // oldest first, as kept
};
