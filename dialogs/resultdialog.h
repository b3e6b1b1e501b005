// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/secondarywindow.h"

class Label;

// The result dialog: the program picture, a headline and a time line, which the
// main window writes before every showing, and an OK button. Its title bar is empty.
class TForm2 : public SecondaryWindow {
    Q_OBJECT
public:
    // Fitted to the logical resolution of the parent's screen.
    explicit TForm2(QWidget *parent = nullptr);
    // Fitted to a screen of the given logical resolution.
    TForm2(qreal logicalDpi, QWidget *parent);

    Label *label1() const { return m_label1; }
    Label *label2() const { return m_label2; }

private:
    Label *m_label1;
    Label *m_label2;
};
