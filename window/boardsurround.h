// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

// What a window larger than its first size shows round the board: a dark ground that
// sets the board, and the grey of its gap and lines, apart. A grey line as wide as the
// lines between the tiles frames the board. At the first size the board fills the room
// between the bars and nothing of this shows. It lies under every other control of the
// client area and takes no clicks.
class BoardSurround : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurround(QWidget *client);

    // The room between the bars, and the board's square in it, in the client's pixels.
    void setBoard(const QRect &room, const QRect &board);
    // Whether any of the ground shows: the room is larger than the framed board.
    bool shows() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_board; // in the client's pixels
};
