// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/resultdialog.h"

#include "dialogs/programpicture.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"
#include "widgets/screenfit.h"
#include "widgets/untitledwindow.h"

namespace {

// Layout at 120 dpi.
constexpr QSize DesignClientSize(364, 97);
constexpr QPoint FirstPosition(200, 109);
constexpr int FontPixelHeight = 17;

} // namespace

TForm2::TForm2(QWidget *parent)
    : TForm2(ScreenFit::screenLogicalDpi(parent), parent)
{}

TForm2::TForm2(qreal logicalDpi, QWidget *parent)
    : SecondaryWindow(parent, FixedDialogFrame)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(fonts::system(FontPixelHeight));

    addProgramPicture(this, QStringLiteral("Image1"), {13, 10, 80, 79});

    m_label1 = addTextLabel(this, "Label1", QPoint(105, 18), QStringLiteral("Label1"));
    m_label2 = addTextLabel(this, "Label2", QPoint(105, 58), QStringLiteral("Label2"));

    auto *bitBtn1 = new OkButton(this);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1->setGeometry(257, 54, 89, 33);
    bitBtn1->setFocus();

    setFixedSize(ScreenFit::fitToScreen(this, DesignClientSize, ScreenFit::SizeKind::ClientSize,
                                        logicalDpi));
    move(FirstPosition);
    keepTitleEmpty(this);
    alertWhenShown(); // the result is read out as soon as the dialog opens
}
