// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hintdialog.h"

#include "dialogs/programpicture.h"
#include "widgets/fonts.h"
#include "widgets/label.h"
#include "widgets/okbutton.h"

#include <algorithm>

namespace {

constexpr int FontPixelHeight = 17;
constexpr int TextLeft = 105;
constexpr int LineHeight = 26;
constexpr int MinimumWidth = 364;
constexpr QSize ButtonSize(89, 33);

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
    setLines({});
    alertWhenShown(); // the lines are read out as soon as the window opens
}

void HintDialog::setLines(const QStringList &lines)
{
    int width = MinimumWidth;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->setCaption(i < std::size_t(lines.size()) ? lines.at(qsizetype(i)) : QString());
        width = std::max(width, TextLeft + m_lines[i]->width() + 18);
    }
    const int height = 14 + LineHeight * int(m_lines.size()) + ButtonSize.height() + 14;
    findChild<OkButton *>(QStringLiteral("BitBtn1"))
        ->move(width - ButtonSize.width() - 18, height - ButtonSize.height() - 10);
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
