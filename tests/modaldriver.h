#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal window as soon as it is open, from inside its event loop:
// the action sees the window and decides how it closes.
inline void whenModalOpens(std::function<void(QWidget *)> action, int attempts = 200)
{
    QTimer::singleShot(10, qApp, [action = std::move(action), attempts]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            action(modal);
            return;
        }
        if (attempts > 0)
            whenModalOpens(std::move(action), attempts - 1);
    });
}

// Closes the next modal dialog with OK.
inline void acceptNextModal(std::function<void(QWidget *)> inspect = {})
{
    whenModalOpens([inspect = std::move(inspect)](QWidget *modal) {
        if (inspect)
            inspect(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
        else
            modal->close();
    });
}
