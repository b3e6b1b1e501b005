// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/aboutbox.h"

#include "dialogs/programpicture.h"
#include "widgets/fonts.h"
#include "widgets/okbutton.h"
#include "widgets/panel.h"
#include "widgets/screenfit.h"

namespace {

// Layout at 120 dpi.
constexpr QSize DesignClientSize(335, 229);
constexpr int FontPixelHeight = 16;

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : TAboutBox(ScreenFit::screenLogicalDpi(parent), parent)
{}

TAboutBox::TAboutBox(qreal logicalDpi, QWidget *parent)
    : SecondaryWindow(parent, FixedDialogFrame)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("バージョン情報"));
    setFont(fonts::system(FontPixelHeight));

    auto *panel1 = new Panel(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(14, 14, 307, 151);
    panel1->setBevelOuter(Panel::Bevel::Lowered);
    panel1->setBevelInner(Panel::Bevel::Raised);

    addProgramPicture(panel1, QStringLiteral("ProgramIcon"), {14, 14, 103, 99});

    //: The program's name.
    addTextLabel(panel1, "ProductName", QPoint(133, 27), tr("Quadrelle"));
    //: Under the program's name: what the program is, a 15 puzzle (spelt so by design).
    addTextLabel(panel1, "Version", QPoint(133, 72), tr("15 Puzlle"));
    addTextLabel(panel1, "Copyright", QPoint(10, 119), tr("Copyright (C) 2026 Quadrelle team"));

    auto *okButton = new OkButton(this, OkButton::GlyphPlacement::LeftEdge);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(100, 173, 130, 46);
    okButton->setFocus();

    setFixedSize(ScreenFit::fitToScreen(this, DesignClientSize, ScreenFit::SizeKind::ClientSize,
                                        logicalDpi));
    centreOnFirstShowing();
}
