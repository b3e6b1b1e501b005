// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The tile control directory: for each tile, the positions of its panel, number
// label and picture in the main window's component list.
enum class ComponentKind { Panel, Image, Label, Other };

struct TileDirectory {
    std::array<std::uint8_t, 16> panels{};
    std::array<std::uint8_t, 16> labels{};
    std::array<std::uint8_t, 16> images{};
};

// Visits the components in creation order and records the first sixteen of each kind;
// later panels (the bars) and anything that is no panel, image or label are passed over.
TileDirectory buildTileDirectory(const std::vector<ComponentKind> &components);
