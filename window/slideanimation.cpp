// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/slideanimation.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

// Runs one position animation per moved panel in a single group, so they start together and end
// with one finished signal. glide() first completes the running group, then rebuilds it from the
// panels' current places.
SlideAnimation::SlideAnimation(QObject *parent)
    : QObject(parent)
    , m_group(new QParallelAnimationGroup(this))
{
    m_group->setObjectName(QStringLiteral("SlideAnimation"));
    connect(m_group, &QAbstractAnimation::finished, this, &SlideAnimation::finished);
}

bool SlideAnimation::isRunning() const
{
    return m_group->state() != QAbstractAnimation::Stopped;
}

void SlideAnimation::glide(const std::vector<Glide> &glides)
{
    finish();
    if (!m_enabled)
        return;
    m_group->clear();
    for (const Glide &glide : glides) {
        const QPoint to = glide.panel->pos();
        if (glide.from == to)
            continue;
        auto *const motion = new QPropertyAnimation(glide.panel, "pos", m_group);
        motion->setDuration(Duration);
        motion->setStartValue(glide.from);
        motion->setEndValue(to);
        // quick off the mark, gentle into the cell, as a tile pushed by hand
        motion->setEasingCurve(QEasingCurve::OutCubic);
    }
    // When no panel has moved, the group stays stopped and finished is not emitted.
    if (m_group->animationCount() > 0)
        m_group->start();
}

void SlideAnimation::finish()
{
    // Jumping to the end puts the panels on their cells; stop() would leave them midway.
    if (isRunning())
        m_group->setCurrentTime(m_group->totalDuration());
}
