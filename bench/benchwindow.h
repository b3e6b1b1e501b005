// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks of the real main window share: folders of their own for what the
// game writes, a command chosen as its menu item would, and a window that is on screen.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

namespace benchwindow {

// The options and records go to a temporary folder, never the user's: made before the
// application, which reads the folders once.
class PrivateFolders {
public:
    PrivateFolders()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The command of that object name triggered, as its menu item does.
inline void choose(QWidget &window, const QByteArray &name)
{
    window.findChild<QAction *>(QString::fromLatin1(name))->trigger();
}

// Returns once the window is exposed, so that what follows is painted.
inline void waitExposed(const QWidget &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QApplication::processEvents();
}

} // namespace benchwindow
