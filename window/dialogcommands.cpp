// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that show the about box and the comment window.
#include "window/mainwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"

void TForm1::About1Click()
{
    AboutBox->exec();
}

void TForm1::showComment(const QStringList &lines)
{
    Form3->setLines(lines);
    Form3->exec();
}
