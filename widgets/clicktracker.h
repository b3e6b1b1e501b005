// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMouseEvent;
class QWidget;

// Turns a left-button press and its release into one click, the way a desktop
// control does: the click counts only if the release happens inside the control.
// The events are accepted, so they never travel on to the parent control.
class ClickTracker {
public:
    void press(QMouseEvent *event);
    // True when this release completes a click on widget.
    bool release(QMouseEvent *event, const QWidget *widget);

private:
    bool m_pressed = false;
};
