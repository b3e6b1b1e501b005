// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/secondarywindow.h"

#include <QStringList>

class QPlainTextEdit;

// The comment window: an editable, unwrapped text box across the top of the window
// and an OK button below it. Resizing the window widens or narrows the text box only.
class TForm3 : public SecondaryWindow {
    Q_OBJECT
public:
    // Fitted to the logical resolution of the parent's screen.
    explicit TForm3(QWidget *parent = nullptr);
    // Fitted to a screen of the given logical resolution.
    TForm3(qreal logicalDpi, QWidget *parent);

    // Replaces all lines of the text box.
    void setLines(const QStringList &lines);
    // The text box's lines, with whatever the user typed; none while it is empty.
    QStringList lines() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_memo1;
};
