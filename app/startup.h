#pragma once

class QApplication;
class QWidget;

namespace startup {

inline constexpr char ApplicationTitle[] = "Quadrelle 15 Puzzle";

// Must run before the application object exists: the main window is laid out in
// screen pixels, so Qt's automatic high-DPI scaling stays off.
void preparePlatform();

// The name the desktop lists the program under, its icon, fonts and image limits.
void configureApplication(QApplication &application);

// Centres a window that has not been shown yet on its screen.
void centreOnScreen(QWidget &window);

} // namespace startup
