#include "dialogs/aboutbox.h"

#include "app/fonts.h"
#include "app/image.h"
#include "app/label.h"
#include "app/panel.h"
#include "app/screenfit.h"
#include "dialogs/okbutton.h"
#include "resources/pictures.h"

namespace {

// Layout at 120 dpi.
constexpr QSize DesignClientSize(335, 229);
constexpr int FontPixelHeight = 16;

// A self-sizing label that paints the panel's colour behind its text.
void addLabel(const char *name, const QString &text, const QPoint &topLeft, QWidget *panel)
{
    auto *label = new Label(panel);
    label->setObjectName(QLatin1String(name));
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::Text);
    label->move(topLeft);
    label->setCaption(text);
    label->setAutoSize(true);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : TAboutBox(ScreenFit::screenLogicalDpi(parent), parent)
{}

TAboutBox::TAboutBox(qreal logicalDpi, QWidget *parent)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(fonts::system(FontPixelHeight));

    auto *panel1 = new Panel(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(14, 14, 307, 151);
    panel1->setBevelOuter(Panel::Bevel::Lowered);
    panel1->setBevelInner(Panel::Bevel::Raised);

    auto *programIcon = new Image(panel1);
    programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    programIcon->setGeometry(14, 14, 103, 99);
    programIcon->setPicture(QPixmap(QString::fromLatin1(Pictures::ProgramPicture)));

    addLabel("ProductName", QStringLiteral("Quadrelle"), QPoint(133, 27), panel1);
    addLabel("Version", QStringLiteral("15 Puzlle"), QPoint(133, 72), panel1);
    addLabel("Copyright", QStringLiteral("Copyright (C) 2026 Quadrelle team"), QPoint(10, 119),
             panel1);

    auto *okButton = new OkButton(this, OkButton::GlyphPlacement::LeftEdge);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(100, 173, 130, 46);
    okButton->setFocus();

    setFixedSize(ScreenFit::fitToScreen(this, DesignClientSize, ScreenFit::SizeKind::ClientSize,
                                        logicalDpi));
    centreOnFirstShowing();
}
