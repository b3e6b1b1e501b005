// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/clicktracker.h"

#include <QLabel>

// A single-line text label that can size itself to its text and reports clicks.
// It takes the mouse press itself, so a click on a label is never also a click on
// the panel that holds it.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    // With auto-size on, every new caption resizes the box to the text, keeping the
    // left and top edges.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }
    void setCaption(const QString &caption);
    QString caption() const { return text(); }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_autoSize = false;
    ClickTracker m_clicks;
};
