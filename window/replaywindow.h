// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/replay.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The controls of a replay, a small window beside the board: Pause, Step, Stop and the
// pace, each reached by Tab and named for a screen reader; Escape or closing it stops.
class ReplayWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReplayWindow(QWidget *mainWindow);

    game::ReplayPace pace() const;
    // Shows what the replay does: paused or playing, and whether a step is left.
    void showPaused(bool paused);
    void showFinished(bool finished);

Q_SIGNALS:
    void pauseToggled(bool paused);
    void stepClicked();
    void stopClicked();
    void paceChosen(game::ReplayPace pace);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_pause;
    QPushButton *m_step;
    QPushButton *m_stop;
    QComboBox *m_pace;
};
