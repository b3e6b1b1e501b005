// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <QString>
#include <QWidget>

#include <functional>

// The main window's client area: the tool bar, the board and the status bar. It takes
// the arrow keys during a game and is what a screen reader follows: the sixteen cells
// of the board as a table with a current cell, which has the focus while the client
// area has it, and the sentences that tell what a key or a click did. The table has
// the cells of the board's grid, the standard one until told otherwise.
class BoardClient : public QWidget {
    Q_OBJECT
public:
    // What a screen reader is told of one cell.
    struct CellText {
        QString name;
        QString description;
    };
    using CellReader = std::function<CellText(int position)>;
    // A cell's rectangle in the client area's coordinates, as the window draws it.
    using CellGeometry = std::function<QRect(int position)>;

    explicit BoardClient(QWidget *parent = nullptr);

    const grid::SquareGrid &grid() const { return m_grid; }
    // A board of another side: its cells replace the table's, the first one current.
    void setGrid(const grid::SquareGrid &grid);

    void setCellReader(CellReader reader) { m_reader = std::move(reader); }
    CellText cellText(int position) const;
    // The counters as the status bar shows them, which where-am-I tells on the
    // current cell.
    void setCountersReader(std::function<QString()> reader) { m_counters = std::move(reader); }
    QString counters() const { return m_counters ? m_counters() : QString(); }
    void setCellGeometry(CellGeometry geometry) { m_geometry = std::move(geometry); }
    QRect cellRect(int position) const { return m_geometry ? m_geometry(position) : QRect(); }

    // The tool bar and the status bar, which a screen reader finds beside the board.
    // The status bar is set before its fields are made: they read as its text.
    void setToolBar(QWidget *toolBar) { m_toolBar = toolBar; }
    void setStatusBar(QWidget *statusBar) { m_statusBar = statusBar; }
    QWidget *toolBar() const { return m_toolBar; }
    QWidget *statusBar() const { return m_statusBar; }

    int currentCell() const { return m_current; }
    // Makes position the current cell; while the client area has the focus, the focus
    // moves to that cell.
    void setCurrentCell(int position);
    // Tells every cell's text afresh, after the board or its pictures changed.
    void cellsChanged();
    // A sentence for the player now, which a screen reader speaks at once.
    void announce(const QString &sentence);
    QString announcement() const { return m_announcement; }

Q_SIGNALS:
    // What a screen reader is told: the focus moved to a cell, the cells' texts may have
    // changed, the announcement changed (to no sentence, too), a sentence was spoken.
    void cellFocused(int position);
    // The cells are other objects now, with the same places and texts: the focus
    // stays on its cell, whose tile is new, and cellFocused follows.
    void cellsRenewed();
    void gridChanged();
    void cellsTextChanged();
    void announcementChanged();
    void announced(const QString &sentence);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void focusCurrentCell();

    grid::SquareGrid m_grid = grid::Standard;
    // the cells' texts changed since the focus was last told
    bool m_cellsChanged = false;
    CellReader m_reader;
    CellGeometry m_geometry;
    std::function<QString()> m_counters;
    QWidget *m_toolBar = nullptr;
    QWidget *m_statusBar = nullptr;
    int m_current = 0;
    QString m_announcement;
};
