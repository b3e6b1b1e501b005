// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A solve's figures as the statistics show them, in the locale's number format.
namespace solvetexts {

// A solving time to the millisecond: "12.345", "1:02.345", "1:00:02.345".
QString time(double ms);
// Tiles per second to the hundredth; a dash where there are none.
QString tilesPerSecond(std::optional<double> tps);
// The stand-in for a figure not known (yet).
QString none();

} // namespace solvetexts
