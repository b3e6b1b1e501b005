// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class BoardClient;
class Panel;
class QAction;
class SpeedButton;

// The tool bar above the board (Panel18) and its four buttons, each sharing its menu
// item's action, so that it does what the item does and is enabled exactly when it is.
class ToolBar : public QObject {
    Q_OBJECT
public:
    explicit ToolBar(BoardClient *client);

    // The bar, then Load, Start, Give Up and Exit.
    QObjectList components() const;
    Panel *bar() const { return Panel18; }
    void setCommands(QAction *load, QAction *start, QAction *giveUp, QAction *exit);

private:
    Panel *Panel18 = nullptr;
    SpeedButton *LoadBtn = nullptr;
    SpeedButton *StartBtn = nullptr;
    SpeedButton *GiveUpbtn = nullptr;
    SpeedButton *ExitBtn = nullptr;
};
