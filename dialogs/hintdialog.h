// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/secondarywindow.h"

#include <QStringList>

#include <array>

class Label;
class QAction;
class QPushButton;

// What Hint tells when it moves nothing (a deal that cannot be solved, or a solver
// that cannot run): the program picture, up to three lines the main window words,
// and an OK button, in the look of the result dialog, with a command it may offer
// beside OK. It is as wide as its text and its buttons.
class HintDialog : public SecondaryWindow {
    Q_OBJECT
public:
    // exec()'s answer when the offered command's button closed the window.
    static constexpr int OfferTaken = 2;

    explicit HintDialog(QWidget *parent = nullptr);

    // The lines, and the command offered beside OK (its button worded as the command,
    // mnemonic included), or none.
    void setLines(const QStringList &lines, const QAction *offer = nullptr);
    QStringList lines() const;

private:
    std::array<Label *, 3> m_lines{};
    QPushButton *m_offer = nullptr;
};
