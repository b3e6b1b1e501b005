// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/mainwindow.h"

// The program's four windows, made hidden in this order: the main window first, so
// it becomes the main window, then the about box, the result dialog and the comment
// window, which stay until the program ends and are only ever shown modally.
class ProgramWindows {
public:
    ProgramWindows();

    TForm1 &form1() { return m_form1; }
    TAboutBox &aboutBox() { return *m_aboutBox; }
    TForm2 &form2() { return *m_form2; }
    TForm3 &form3() { return *m_form3; }

private:
    TForm1 m_form1;
    TAboutBox *m_aboutBox; // owned by the main window, so they stay above it
    TForm2 *m_form2;
    TForm3 *m_form3;
};
