// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/desktopscale.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace desktopscale {

namespace {

// A factor of at least 1, rounded down, or nothing for a text that is no number.
std::optional<int> wholeFactor(const QByteArray &text)
{
    bool isNumber = false;
    const double factor = text.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(factor))
        return std::nullopt;
    return std::clamp(static_cast<int>(std::floor(factor)), 1, 16);
}

std::optional<QByteArray> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

} // namespace

Settings integerSettings(const Environment &environment)
{
    Settings settings;
    if (environment.qtScaleFactor) {
        const std::optional<int> factor = wholeFactor(*environment.qtScaleFactor);
        if (factor)
            settings.qtScaleFactor = QByteArray::number(*factor);
        return settings;
    }
    if (environment.gdkScale) {
        const std::optional<int> factor = wholeFactor(*environment.gdkScale);
        if (!factor)
            return settings;
        settings.qtScaleFactor = QByteArray::number(*factor);
        // GDK_SCALE already stands for the screen's density; counted again through the
        // screen's dpi, the two would multiply.
        if (!environment.enableHighDpiScaling)
            settings.enableHighDpiScaling = QByteArrayLiteral("0");
    }
    return settings;
}

void apply()
{
    const Settings settings = integerSettings({variable("QT_SCALE_FACTOR"), variable("GDK_SCALE"),
                                               variable("QT_ENABLE_HIGHDPI_SCALING")});
    if (settings.qtScaleFactor)
        qputenv("QT_SCALE_FACTOR", *settings.qtScaleFactor);
    if (settings.enableHighDpiScaling)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", *settings.enableHighDpiScaling);
    // 1.25 at 120 dpi becomes 1, 2 at 192 dpi stays 2. The logical dpi then carries
    // the rest (120), which the secondary windows' fitting uses.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

} // namespace desktopscale
