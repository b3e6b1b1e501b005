#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Closes a modal window the way its own buttons would: a dialog is accepted.
inline void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->accept();
    else
        modal->close();
}

// Acts on the next modal window as soon as it is open, from inside its event loop:
// the action sees the window and decides how it closes. The test fails, rather than
// hangs, when no modal window opens within five seconds, and when the action leaves
// the window open (it is closed then, so the modal loop ends).
inline void whenModalOpens(std::function<void(QWidget *)> action, int attempts = 500)
{
    QTimer::singleShot(10, qApp, [action = std::move(action), attempts]() mutable {
        if (QWidget *found = QApplication::activeModalWidget()) {
            const QPointer<QWidget> modal = found;
            action(modal);
            if (modal && QApplication::activeModalWidget() == modal) {
                QTest::qFail("the modal window was left open", __FILE__, __LINE__);
                closeModal(modal);
            }
            return;
        }
        if (attempts > 0)
            whenModalOpens(std::move(action), attempts - 1);
        else
            QTest::qFail("the expected modal window never opened", __FILE__, __LINE__);
    });
}

// Closes the next modal dialog with OK.
inline void acceptNextModal(std::function<void(QWidget *)> inspect = {})
{
    whenModalOpens([inspect = std::move(inspect)](QWidget *modal) {
        if (inspect)
            inspect(modal);
        closeModal(modal);
    });
}
