// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/clicktracker.h"

#include <QPixmap>
#include <QWidget>

// A picture control: it paints its picture stretched over its whole box, and
// paints nothing at all while it holds no picture, so whatever lies beneath shows.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    ClickTracker m_clicks;
};
