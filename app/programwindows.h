// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/mainwindow.h"

// The program's four windows. The main window is made first, so it becomes the main
// window; the about box, the result dialog and the comment window are made when
// first reached, by their command or by a getter here, and then stay until the
// program ends. Start-up so makes only what its first frame shows.
class ProgramWindows {
public:
    ProgramWindows();

    TForm1 &form1() { return m_form1; }
    TAboutBox &aboutBox();
    TForm2 &form2();
    TForm3 &form3();

private:
    TForm1 m_form1;
    // owned by the main window, so they stay above it
    TAboutBox *m_aboutBox = nullptr;
    TForm2 *m_form2 = nullptr;
    TForm3 *m_form3 = nullptr;
};
