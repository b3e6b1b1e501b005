// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/replaywindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <array>

namespace {

// The steady paces offered beside the solve's own, in tiles a second.
constexpr std::array SteadyPaces = {1, 2, 5, 10, 20};

} // namespace

ReplayWindow::ReplayWindow(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , m_pause(new QPushButton(tr("Pause"), this))
    , m_step(new QPushButton(tr("Step"), this))
    , m_stop(new QPushButton(tr("Stop"), this))
    , m_pace(new QComboBox(this))
{
    setObjectName(QStringLiteral("ReplayWindow"));
    //: The title of the small window that plays a solve back on the board.
    setWindowTitle(tr("Replay"));
    m_pause->setObjectName(QStringLiteral("ReplayPause"));
    m_pause->setCheckable(true);
    m_step->setObjectName(QStringLiteral("ReplayStep"));
    m_stop->setObjectName(QStringLiteral("ReplayStop"));
    m_pace->setObjectName(QStringLiteral("ReplayPace"));
    //: What a screen reader calls the replay's choice of pace.
    m_pace->setAccessibleName(tr("Pace"));
    //: A replay's pace: each move at the moment the player made it.
    m_pace->addItem(tr("Own pace"));
    for (const int tps : SteadyPaces)
        //: A replay's steady pace; %1 tiles moved a second (TPS, as speed-solvers say).
        m_pace->addItem(tr("%1 TPS").arg(tps), tps);

    auto *const row = new QHBoxLayout(this);
    for (QWidget *const control : std::initializer_list<QWidget *>{m_pause, m_step, m_stop, m_pace})
        row->addWidget(control);
    setTabOrder(m_pause, m_step);
    setTabOrder(m_step, m_stop);
    setTabOrder(m_stop, m_pace);

    connect(m_pause, &QPushButton::toggled, this, &ReplayWindow::pauseToggled);
    connect(m_step, &QPushButton::clicked, this, &ReplayWindow::stepClicked);
    connect(m_stop, &QPushButton::clicked, this, &ReplayWindow::stopClicked);
    connect(m_pace, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT paceChosen(pace()); });
}

game::ReplayPace ReplayWindow::pace() const
{
    const QVariant tps = m_pace->currentData();
    if (!tps.isValid())
        return game::ReplayPace::own();
    return game::ReplayPace::steady(tps.toDouble());
}

void ReplayWindow::showPaused(bool paused)
{
    const QSignalBlocker quiet(m_pause);
    m_pause->setChecked(paused);
}

void ReplayWindow::showFinished(bool finished)
{
    m_pause->setEnabled(!finished);
    m_step->setEnabled(!finished);
}

void ReplayWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT stopClicked();
    QWidget::closeEvent(event);
}

void ReplayWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
