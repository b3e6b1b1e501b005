// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/secondarywindow.h"

#include "widgets/label.h"
#include "widgets/windowplacement.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScreen>

SecondaryWindow::SecondaryWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setSizeGripEnabled(false);
    // The window colour of text boxes, as behind the labels, not the dialog grey.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
}

Label *SecondaryWindow::addTextLabel(QWidget *parent, const char *name, QPoint topLeft,
                                     const QString &text)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::Text);
    label->move(topLeft);
    label->setCaption(text);
    label->setAutoSize(true);
    return label;
}

void SecondaryWindow::setWholeWindowSize(QSize size)
{
    m_wholeWindowSize = size;
    resize(size - frameExtra());
    m_appliedFrameExtra = frameExtra();
}

void SecondaryWindow::setVisible(bool visible)
{
    if (visible && !m_shown) {
        m_shown = true;
        m_firstShowing = true;
        // An explicit position also keeps QDialog from centring over the parent.
        if (m_centreOnFirstShowing)
            moveToScreenCentre();
    }
    const bool handBack = !visible && isActiveWindow();
    QDialog::setVisible(visible);
    if (handBack)
        activateOwner();
}

// A window manager gives the focus back to the owner when this window goes, by OK or
// through the frame. Without one, X gives it to the root window: the owner would then
// stay inactive and its keys and menu mnemonics would go nowhere.
void SecondaryWindow::activateOwner()
{
    QWidget *const owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        owner->activateWindow();
}

void SecondaryWindow::moveToScreenCentre()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    move(centredTopLeft(screen->geometry(), frameGeometry().size()));
}

// While the window is shown for the first time, the window manager may add its
// frame late; the first placement is redone for the frame that is actually there.
void SecondaryWindow::followFrame()
{
    const QSize extra = frameExtra();
    if (extra == m_appliedFrameExtra)
        return;
    m_appliedFrameExtra = extra;
    if (m_wholeWindowSize.isValid())
        resize(m_wholeWindowSize - extra);
    if (m_centreOnFirstShowing)
        moveToScreenCentre();
}

bool SecondaryWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::Show:
        if (m_alertWhenShown) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            QAccessible::updateAccessibility(&alert);
        }
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
        if (m_firstShowing && isVisible())
            followFrame();
        break;
    case QEvent::Hide:
        m_firstShowing = false;
        break;
    default:
        break;
    }
    return handled;
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    // Not a cancel button anywhere: Escape leaves the window open.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
