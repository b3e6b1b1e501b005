// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hintdialog.h"

#include "dialogs/programpicture.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int FontPixelHeight = 17;
constexpr int TextLeft = 105;
constexpr int LineHeight = 26;
constexpr int MinimumWidth = 364;
constexpr QSize ButtonSize(89, 33);
constexpr int ButtonGap = 8;
constexpr int CaptionPadding = 24;

// As wide as its caption needs, and at least as wide as OK.
int buttonWidth(const QPushButton &button)
{
    const QSize caption =
        button.fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, button.text());
    return std::max(ButtonSize.width(), caption.width() + CaptionPadding);
}

} // namespace

HintDialog::HintDialog(QWidget *parent)
    : SecondaryWindow(parent, FixedDialogFrame)
{
    setObjectName(QStringLiteral("HintDialog"));
    setWindowTitle(tr("Hint"));
    setFont(fonts::system(FontPixelHeight));

    addProgramPicture(this, QStringLiteral("Image1"), {13, 10, 80, 79});

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const QByteArray name = "Line" + QByteArray::number(int(i) + 1);
        m_lines[i] = addTextLabel(this, name.constData(),
                                  QPoint(TextLeft, 14 + LineHeight * int(i)), QString());
    }
    auto *ok = new OkButton(this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->resize(ButtonSize);
    ok->setFocus();
    // offered only on a deal Hint cannot mend, left of OK and before it in the Tab order
    m_offer = new QPushButton(this);
    m_offer->setObjectName(QStringLiteral("BitBtn2"));
    m_offer->hide();
    setTabOrder(m_offer, ok);
    connect(m_offer, &QPushButton::clicked, this, [this] { done(OfferTaken); });
    setLines({});
    alertWhenShown(); // the lines are read out as soon as the window opens
}

void HintDialog::setLines(const QStringList &lines, const QAction *offer)
{
    int width = MinimumWidth;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->setCaption(i < std::size_t(lines.size()) ? lines.at(qsizetype(i)) : QString());
        width = std::max(width, TextLeft + m_lines[i]->width() + 18);
    }
    m_offer->setText(offer ? offer->text() : QString());
    m_offer->setVisible(offer != nullptr);
    const int offerWidth = buttonWidth(*m_offer);
    m_offer->resize(offerWidth, ButtonSize.height());
    if (offer)
        width = std::max(width, 18 + offerWidth + ButtonGap + ButtonSize.width() + 18);
    const int height = 14 + LineHeight * int(m_lines.size()) + ButtonSize.height() + 14;
    const QPoint okCorner(width - ButtonSize.width() - 18, height - ButtonSize.height() - 10);
    findChild<OkButton *>(QStringLiteral("BitBtn1"))->move(okCorner);
    m_offer->move(okCorner.x() - ButtonGap - offerWidth, okCorner.y());
    setFixedSize(width, height);
    setAccessibleDescription(lines.join(u' '));
}

QStringList HintDialog::lines() const
{
    QStringList texts;
    for (const Label *line : m_lines) {
        if (!line->caption().isEmpty())
            texts << line->caption();
    }
    return texts;
}
