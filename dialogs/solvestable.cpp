// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solvestable.h"

#include "dialogs/solvetexts.h"
#include "records/statistics.h"

#include <QCoreApplication>
#include <QLocale>

// The texts are the Best Times window's, where the translations have them.

void SolvesTable::setSolves(const QList<records::Solve> &solves)
{
    beginResetModel();
    m_solves = solves;
    endResetModel();
}

const records::Solve &SolvesTable::solveAt(int row) const
{
    return m_solves.at(m_solves.size() - 1 - row);
}

int SolvesTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_solves.size());
}

int SolvesTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SolvesTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(solveAt(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && index.column() != Date && index.column() != Notes)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QString SolvesTable::text(const records::Solve &solve, int column) const
{
    const game::SolveLog &log = solve.log;
    switch (column) {
    case Date:
        return QLocale().toString(solve.date.toLocalTime(), QLocale::ShortFormat);
    case Time:
        return solvetexts::time(log.ms);
    case Moves:
        return QString::number(log.moveCount);
    case Tps:
        return solvetexts::tilesPerSecond(records::tilesPerSecond(log));
    case Shortest: {
        if (!log.shortest)
            return solvetexts::none();
        const auto over = records::movesOverShortest(log);
        return over ? QStringLiteral("%1 (+%2)").arg(*log.shortest).arg(*over)
                    : QString::number(*log.shortest);
    }
    case Notes: {
        QStringList notes;
        if (log.end == game::SolveEnd::GivenUp)
            notes << QCoreApplication::translate("BestTimesWindow", "Given up");
        if (log.hintUsed)
            notes << QCoreApplication::translate("BestTimesWindow", "Hint");
        if (log.undoUsed)
            notes << QCoreApplication::translate("BestTimesWindow", "Undo");
        return notes.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QVariant SolvesTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date:
        return QCoreApplication::translate("BestTimesWindow", "Date");
    case Time:
        return QCoreApplication::translate("BestTimesWindow", "Time");
    case Moves:
        return QCoreApplication::translate("BestTimesWindow", "Moves");
    case Tps:
        return QCoreApplication::translate("BestTimesWindow", "TPS");
    case Shortest:
        return QCoreApplication::translate("BestTimesWindow", "Shortest");
    case Notes:
        return QCoreApplication::translate("BestTimesWindow", "Notes");
    default:
        return {};
    }
}
