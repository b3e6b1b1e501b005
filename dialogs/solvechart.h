// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/records.h"

#include <QWidget>

#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// A small chart of the last solves' times, in seconds, oldest on the left: the player's
// own solves joined by a line, those Hint or Undo helped as marks apart, given-up ones
// left out. A screen reader reads its summary as the chart's description.
class SolveChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int Shown = 50;

    explicit SolveChart(QWidget *parent = nullptr);

    // The last Shown of these solves, oldest first.
    void showSolves(const std::vector<const records::Solve *> &solves);

private:
    QChartView *m_view;
    QChart *m_chart;
    QLineSeries *m_own;
    QScatterSeries *m_ownMarks;
    QScatterSeries *m_helped;
    QValueAxis *m_x;
    QValueAxis *m_y;
};
