// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/solvetexts.h"

#include <QLocale>

#include <cmath>

namespace solvetexts {

QString time(double ms)
{
    const std::int64_t whole = std::llround(ms);
    const QLocale locale;
    const QString fraction = QStringLiteral("%1").arg(whole % 1000, 3, 10, QLatin1Char('0'));
    const std::int64_t seconds = whole / 1000;
    const QString secondsText = QStringLiteral("%1%2").arg(
        seconds < 60 ? QString::number(seconds)
                     : QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')),
        locale.decimalPoint() + fraction);
    if (seconds < 60)
        return secondsText;
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(secondsText);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(secondsText);
}

QString tilesPerSecond(std::optional<double> tps)
{
    return tps ? QLocale().toString(*tps, 'f', 2) : none();
}

QString none()
{
    return QStringLiteral("\u2013");
}

} // namespace solvetexts
