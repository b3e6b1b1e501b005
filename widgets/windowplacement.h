// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of outer size outer stands centred in area; a window larger than
// the area keeps to its top-left corner rather than leaving it.
QPoint centredTopLeft(const QRect &area, const QSize &outer);

// Centres a top-level window, frame included, in its screen's available area, before
// it is first shown and once more when a window manager has put its frame round it:
// the frame comes only after the window is mapped, its size told by
// _NET_FRAME_EXTENTS. Later frame changes (maximising, a theme) and the user's own
// moves are left alone. Lives as a child of the window.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre();

    QWidget *m_window;
};
