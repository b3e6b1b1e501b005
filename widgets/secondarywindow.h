// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class Label;

// What the result dialog, the hint window, the comment window, the about box and the
// Best Times window have in common:
// they have the background of a text box (QPalette::Base); Escape does not close
// them (only their OK button, Enter through it, or the window frame does); closed,
// each gives the focus back to its owner; each keeps its position and size between
// showings. Positions are those of the outer top-left corner, frame included.
class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    void setVisible(bool visible) override;

protected:
    // A fixed dialog frame: title bar with the system menu and Close, nothing more.
    static constexpr Qt::WindowFlags FixedDialogFrame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowCloseButtonHint;

    SecondaryWindow(QWidget *parent, Qt::WindowFlags flags);

    // A single-line label that sizes itself to its text and paints its parent's
    // colour behind it.
    static Label *addTextLabel(QWidget *parent, const char *name, QPoint topLeft,
                               const QString &text);

    // Centres the window on its screen when it is first shown.
    void centreOnFirstShowing() { m_centreOnFirstShowing = true; }
    // Has a screen reader read the window out as soon as it opens.
    void alertWhenShown() { m_alertWhenShown = true; }
    // Gives the whole window, frame and title bar included, this size. The frame is
    // known only once the window is on screen, so the client size follows it then.
    void setWholeWindowSize(QSize size);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSize frameExtra() const { return frameGeometry().size() - size(); }
    void moveToScreenCentre();
    void activateOwner();
    void followFrame();

    bool m_centreOnFirstShowing = false;
    bool m_alertWhenShown = false;
    bool m_shown = false;
    bool m_firstShowing = false;
    QSize m_wholeWindowSize;
    QSize m_appliedFrameExtra{0, 0};
};
