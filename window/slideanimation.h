// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

class QParallelAnimationGroup;
class QWidget;

// A slide shown as motion: the panels a slide moved glide from where they stood to the
// cells they were placed on, together, so a line slides as one. The model and the
// panels' places change at once, as without it; only the drawing lags behind, and only
// until the next input, which finishes the glide before it does anything else, so no
// input waits for one and none is lost.
class SlideAnimation : public QObject {
    Q_OBJECT
public:
    // About a tenth of a second: long enough to see which way a tile went, short enough
    // for a player who slides as fast as the keys repeat.
    static constexpr int Duration = 100;

    struct Glide {
        QWidget *panel;
        QPoint from; // where it stood; it stands on its new cell already
    };

    explicit SlideAnimation(QObject *parent);

    // Off, glide() leaves every panel where it was placed: the slides jump, as always.
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    bool isRunning() const;

    // The panels glide from where they stood to where they stand now; a glide still
    // running is finished first.
    void glide(const std::vector<Glide> &glides);
    // A glide still running ends at once, its panels on the cells they glide to.
    void finish();

Q_SIGNALS:
    // The glide has ended, run out or finished: the panels may be placed afresh.
    void finished();

private:
    QParallelAnimationGroup *m_group;
    bool m_enabled = false;
};
