// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"

#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"

ProgramWindows::ProgramWindows()
    : m_aboutBox(new TAboutBox(&m_form1))
    , m_form2(new TForm2(&m_form1))
    , m_form3(new TForm3(&m_form1))
{
    m_form1.attachSecondaryWindows(m_aboutBox, m_form2, m_form3);
}
