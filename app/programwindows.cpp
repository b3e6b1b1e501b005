// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programwindows.h"

#include "dialogs/aboutbox.h"
#include "dialogs/commentwindow.h"
#include "dialogs/resultdialog.h"

namespace {

// Made over the main window, and fitted to its screen then.
template <typename Window> Window &madeOnce(Window *&window, TForm1 &owner)
{
    if (!window)
        window = new Window(&owner);
    return *window;
}

} // namespace

ProgramWindows::ProgramWindows()
{
    m_form1.attachSecondaryWindows(
        WindowOnDemand<TAboutBox>([this]() -> TAboutBox & { return aboutBox(); }),
        WindowOnDemand<TForm2>([this]() -> TForm2 & { return form2(); }),
        WindowOnDemand<TForm3>([this]() -> TForm3 & { return form3(); }));
}

TAboutBox &ProgramWindows::aboutBox()
{
    return madeOnce(m_aboutBox, m_form1);
}

TForm2 &ProgramWindows::form2()
{
    return madeOnce(m_form2, m_form1);
}

TForm3 &ProgramWindows::form3()
{
    return madeOnce(m_form3, m_form1);
}
