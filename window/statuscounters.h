// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamerules.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>

class BoardClient;
class Panel;

// The status bar under the board: the move counter (Panel19) and the clock (Panel20)
// on the strip (Panel17). The only writer of the two counters.
class StatusCounters : public QObject {
    Q_OBJECT
public:
    // What the two counters show, in their colours.
    struct Shown {
        QString moves;
        QColor movesColour;
        QString time;
        QColor timeColour;
    };

    // The status bar is made on the client area, and set as its status bar before its
    // fields are made: a screen reader reads them as its text.
    explicit StatusCounters(BoardClient *client);

    // The strip, then the move counter and the clock.
    QObjectList components() const;
    Panel *strip() const { return Panel17; }
    // The strip at this place in the client area, its two fields sharing its width as
    // they do at the window's first size.
    void setGeometry(const QRect &strip);
    // Both counters as a screen reader tells them.
    QString spoken() const;

    // A picture's preview: the counters as the model keeps them, the clock in blue.
    void showPreview(std::int16_t moves, std::int32_t seconds);
    // A game begins: both at zero, the clock green.
    void showStart();
    void showTime(std::int32_t seconds, gamerules::ClockColour colour);
    void showMoves(std::int16_t moves);
    // What the counters show now, and the counters shown as they were.
    Shown shown() const;
    void show(const Shown &shown);

Q_SIGNALS:
    // A click on the strip beside the two counters.
    void stripClicked();

private:
    Panel *Panel17 = nullptr;
    Panel *Panel19 = nullptr;
    Panel *Panel20 = nullptr;
};
