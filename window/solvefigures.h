// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/solvelog.h"

#include <QObject>
#include <QString>

class Label;
class QWidget;

// A won solve's figures, where the player looks once the result dialog closes: the tool
// bar's free part, where a hint's count shows during a game. The time to the hundredth
// of a second, the moves, the tiles per second and, where the deal's shortest length is
// known, that length and the moves over it; until the next Start.
class SolveFigures : public QObject {
    Q_OBJECT
public:
    explicit SolveFigures(QWidget *toolBar);

    void show(const game::SolveLog &log);
    void clear();

    // The readout's two lines (the second empty while the shortest length is not known),
    // and the same figures as a screen reader says them.
    static QString figuresLine(const game::SolveLog &log);
    static QString shortestLine(const game::SolveLog &log);
    static QString spoken(const game::SolveLog &log);

private:
    Label *m_figures;
    Label *m_shortest;
};
