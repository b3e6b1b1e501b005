#include "game/resultdialog.h"

#include "app/fonts.h"
#include "app/image.h"
#include "app/label.h"
#include "app/screenfit.h"
#include "app/untitledwindow.h"
#include "dialogs/okbutton.h"
#include "resources/pictures.h"

namespace {

// Layout at 120 dpi.
constexpr QSize DesignClientSize(364, 97);
constexpr QPoint FirstPosition(200, 109);
constexpr int FontPixelHeight = 17;

Label *makeLabel(const char *name, const QPoint &topLeft, QWidget *parent)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::Text);
    label->move(topLeft);
    label->setCaption(QLatin1String(name));
    label->setAutoSize(true);
    return label;
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : TForm2(ScreenFit::screenLogicalDpi(parent), parent)
{}

TForm2::TForm2(qreal logicalDpi, QWidget *parent)
    : SecondaryWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(fonts::system(FontPixelHeight));

    auto *image1 = new Image(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(13, 10, 80, 79);
    image1->setPicture(QPixmap(QString::fromLatin1(Pictures::ProgramPicture)));

    m_label1 = makeLabel("Label1", QPoint(105, 18), this);
    m_label2 = makeLabel("Label2", QPoint(105, 58), this);

    auto *bitBtn1 = new OkButton(this);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1->setGeometry(257, 54, 89, 33);
    bitBtn1->setFocus();

    setFixedSize(ScreenFit::fitToScreen(this, DesignClientSize, ScreenFit::SizeKind::ClientSize,
                                        logicalDpi));
    move(FirstPosition);
    keepTitleEmpty(this);
}
