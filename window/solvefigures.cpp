// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/solvefigures.h"

#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/label.h"

#include <QLocale>

namespace {

// Beside the tool bar's buttons, two lines in its whole height.
constexpr QRect FiguresGeometry(106, 1, 212, 15);
constexpr QRect ShortestGeometry(106, 16, 212, 15);

Label *readoutLine(QWidget *toolBar, const QString &name, const QRect &geometry)
{
    auto *const line = new Label(toolBar);
    line->setObjectName(name);
    line->setGeometry(geometry);
    line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->setFont(fonts::system(11));
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colours::Blue);
    line->setPalette(palette);
    return line;
}

// Moves per second of solving time; none when every move came at one moment.
QString tilesPerSecond(const game::SolveLog &log)
{
    if (log.ms <= 0)
        return QStringLiteral("–");
    return QLocale().toString(log.moveCount * 1000.0 / log.ms, 'f', 2);
}

// Seconds to the hundredth, as speed solvers time them.
QString secondsText(const game::SolveLog &log)
{
    return QLocale().toString(log.ms / 1000.0, 'f', 2);
}

// Minutes and seconds to the hundredth ("1:23.45"), rounded down.
QString clockText(const game::SolveLog &log)
{
    const int hundredths = log.ms / 10;
    const QLocale locale;
    return QStringLiteral("%1:%2%3%4")
        .arg(hundredths / 6000)
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(locale.decimalPoint())
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

SolveFigures::SolveFigures(QWidget *toolBar)
    : QObject(toolBar)
    , m_figures(readoutLine(toolBar, QStringLiteral("SolveFigures"), FiguresGeometry))
    , m_shortest(readoutLine(toolBar, QStringLiteral("SolveShortest"), ShortestGeometry))
{}

void SolveFigures::show(const game::SolveLog &log)
{
    m_figures->setCaption(figuresLine(log));
    m_figures->setAccessibleName(spoken(log));
    m_shortest->setCaption(shortestLine(log));
}

void SolveFigures::clear()
{
    m_figures->setCaption(QString());
    m_figures->setAccessibleName(QString());
    m_shortest->setCaption(QString());
}

QString SolveFigures::figuresLine(const game::SolveLog &log)
{
    //: The first line of a solve's figures in the tool bar: %1 the time (minutes:seconds
    //: to the hundredth), %n the moves, %2 the tiles slid per second. Keep it short.
    return tr("%1 · %n move(s) · %2 TPS", nullptr, log.moveCount)
        .arg(clockText(log), tilesPerSecond(log));
}

QString SolveFigures::shortestLine(const game::SolveLog &log)
{
    if (!log.shortest)
        return {};
    //: The second line: %1 the fewest moves that solve the deal, %n the moves made beyond them.
    return tr("shortest %1, %n move(s) over", nullptr, log.moveCount - *log.shortest)
        .arg(*log.shortest);
}

QString SolveFigures::spoken(const game::SolveLog &log)
{
    //: What a screen reader says after a win: %1 the seconds to the hundredth, %n the
    //: moves, %2 the moves per second.
    QString text =
        tr("Solved in %1 seconds with %n move(s), %2 moves per second.", nullptr, log.moveCount)
            .arg(secondsText(log), tilesPerSecond(log));
    if (log.shortest)
        //: Said after the figures of a win: %1 the fewest moves that solve the deal, %n the
        //: moves made beyond them.
        text += u' ' + tr("Shortest solution: %1; %n move(s) over it.", nullptr,
                          log.moveCount - *log.shortest)
                           .arg(*log.shortest);
    return text;
}
