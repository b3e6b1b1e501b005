// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtMessageHandler>

class QApplication;
class QIcon;
class QWidget;

namespace startup {

// The program's name, which never changes (Qt files the program's data under it).
inline constexpr char ApplicationTitle[] = "Quadrelle 15 Puzzle";

// The name the desktop lists the running program under, and the title of its message
// boxes, in the windows' language.
QString applicationTitle();

// Must run before the application object exists: the desktop's scale in whole device
// pixels, and the X11 window class.
void preparePlatform();

// While it lives, Qt's messages are held back; a fatal one (no display could be
// opened) ends the program with one clear line and exit code 1 instead of an abort.
// replay() passes the held messages on, once the platform stands.
class PlatformOpening {
public:
    PlatformOpening();
    ~PlatformOpening();
    PlatformOpening(const PlatformOpening &) = delete;
    PlatformOpening &operator=(const PlatformOpening &) = delete;

    void replay();

private:
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
};

// The name the desktop lists the program under, its fonts and image limits.
void configureApplication(QApplication &application);

// Centres a window that has not been shown yet on its screen, and again, frame
// included, once a window manager has framed it.
void centreOnScreen(QWidget &window);

// The program icon at every size of IconSizes::Sizes, as scaled at build time.
QIcon applicationIcon();

// Once the window has been painted for the first time, gives the program its icon
// (and so every window its icon on the desktop) and loads the sound back-end into the
// window's cue player: neither shows in the first frame, and the icon's pixels and
// the sound libraries would only hold it up. Cues asked for before then are not heard.
void finishAfterFirstPaint(QWidget &mainWindow);

} // namespace startup
