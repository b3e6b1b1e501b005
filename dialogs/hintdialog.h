// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/secondarywindow.h"

#include <QStringList>

#include <array>

class Label;

// What Hint tells when it moves nothing (a deal that cannot be solved, or a solver
// that cannot run): the program picture, up to three lines the main window words,
// and an OK button, in the look of the result dialog. It is as wide as its text.
class HintDialog : public SecondaryWindow {
    Q_OBJECT
public:
    explicit HintDialog(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const;

private:
    std::array<Label *, 3> m_lines{};
};
