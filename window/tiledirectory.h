// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <array>
#include <cstdint>
#include <vector>

// The tile control directory: for each tile, the positions of its panel, number
// label and picture in the main window's component list.
enum class ComponentKind { Panel, Image, Label, Other };

struct TileDirectory {
    std::array<std::uint8_t, grid::Standard.cellCount()> panels{};
    std::array<std::uint8_t, grid::Standard.cellCount()> labels{};
    std::array<std::uint8_t, grid::Standard.cellCount()> images{};
};

// Visits the components in creation order and records the first of each kind, one a tile;
// later panels (the bars) and anything that is no panel, image or label are passed over.
TileDirectory buildTileDirectory(const std::vector<ComponentKind> &components);
