// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// The desktop's scale, turned into a whole number of device pixels per logical pixel
// (rounding down), so the main window keeps its pixel layout and is drawn crisp: at
// 192 dpi and above twice (or more) as large, below that unchanged. A user's own
// QT_ENABLE_HIGHDPI_SCALING=0 turns the screen's density off as Qt documents; a
// fractional QT_SCALE_FACTOR is rounded down; GTK's GDK_SCALE counts where Qt's own
// factor is not given.
namespace desktopscale {

// The environment variables that bear on the scale; nullopt where unset.
struct Environment {
    std::optional<QByteArray> qtScaleFactor;        // QT_SCALE_FACTOR
    std::optional<QByteArray> gdkScale;             // GDK_SCALE
    std::optional<QByteArray> enableHighDpiScaling; // QT_ENABLE_HIGHDPI_SCALING
};

// What to set before the application object exists; nullopt leaves a variable alone.
struct Settings {
    std::optional<QByteArray> qtScaleFactor;
    std::optional<QByteArray> enableHighDpiScaling;

    bool operator==(const Settings &) const = default;
};

Settings integerSettings(const Environment &environment);

// Reads the environment, sets what integerSettings says and makes Qt round the
// screen's own factor down. Must run before the application object exists.
void apply();

} // namespace desktopscale
