// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: an empty main window of the same client
// size with a menu bar, shown the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QWidget(&window));
    window.resize(323, 386 + window.menuBar()->sizeHint().height());
    window.show();
    return application.exec();
}
