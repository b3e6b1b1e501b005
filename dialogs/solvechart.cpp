// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solvechart.h"

#include "dialogs/solvetexts.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

// The texts are the Best Times window's, where the translations have them.

SolveChart::SolveChart(QWidget *parent)
    : QWidget(parent)
    , m_view(new QChartView(this))
    , m_chart(m_view->chart())
    , m_own(new QLineSeries(m_chart))
    , m_ownMarks(new QScatterSeries(m_chart))
    , m_helped(new QScatterSeries(m_chart))
    , m_x(new QValueAxis(m_chart))
    , m_y(new QValueAxis(m_chart))
{
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    m_chart->setAnimationOptions(QChart::NoAnimation);
    const QFont small = font();
    for (QValueAxis *axis : {m_x, m_y}) {
        axis->setLabelsFont(small);
        axis->setLabelFormat(QStringLiteral("%d"));
        m_chart->addAxis(axis, axis == m_x ? Qt::AlignBottom : Qt::AlignLeft);
    }
    m_y->setLabelFormat(QStringLiteral("%.0f"));
    const qreal mark = QFontMetricsF(small).height() / 3;
    m_ownMarks->setMarkerSize(mark);
    m_helped->setMarkerSize(mark * 1.5);
    m_helped->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_own, m_ownMarks, m_helped}) {
        m_chart->addSeries(series);
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }
    m_ownMarks->setColor(m_own->color());
    m_helped->setColor(palette().color(QPalette::Disabled, QPalette::Text));

    m_view->setObjectName(QStringLiteral("SolvesChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    // a screen reader reaches it by Tab, as any other control, to read the summary
    m_view->setFocusPolicy(Qt::TabFocus);
    m_view->setAccessibleName(
        QCoreApplication::translate("BestTimesWindow", "Times of the last solves, in seconds"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

void SolveChart::showSolves(const std::vector<const records::Solve *> &solves)
{
    const auto first = solves.size() > std::size_t(Shown) ? solves.end() - Shown : solves.begin();
    QList<QPointF> own;
    QList<QPointF> helped;
    double fastest = 0;
    double slowest = 0;
    double latest = 0;
    int number = 0;
    for (auto it = first; it != solves.end(); ++it) {
        ++number;
        const game::SolveLog &log = (*it)->log;
        if (log.end != game::SolveEnd::Solved)
            continue;
        const double seconds = log.ms / 1000.0;
        (log.helped() ? helped : own) << QPointF(number, seconds);
        fastest = own.size() + helped.size() == 1 ? seconds : std::min(fastest, seconds);
        slowest = std::max(slowest, seconds);
        latest = seconds;
    }
    m_own->replace(own);
    m_ownMarks->replace(own);
    m_helped->replace(helped);
    m_x->setRange(1, std::max(number, 2));
    m_x->setTickCount(std::min(std::max(number, 2), 6));
    m_y->setRange(0, std::max(1.0, slowest * 1.1));
    const qsizetype timed = own.size() + helped.size();
    m_view->setAccessibleDescription(
        timed == 0 ? QCoreApplication::translate("BestTimesWindow", "No solves yet.")
                   : QCoreApplication::translate(
                         "BestTimesWindow",
                         "%1 solves: fastest %2 s, slowest %3 s, latest %4 s; %5 helped by Hint "
                         "or Undo.")
                         .arg(timed)
                         .arg(solvetexts::time(fastest * 1000), solvetexts::time(slowest * 1000),
                              solvetexts::time(latest * 1000))
                         .arg(helped.size()));
}
