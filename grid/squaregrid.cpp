// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/squaregrid.h"

#include <numeric>

namespace grid {

// Builds the solved board by numbering the cells from 0, so the gap tile comes out last.
std::vector<std::int16_t> SquareGrid::homeOrder() const
{
    std::vector<std::int16_t> tiles(static_cast<std::size_t>(cellCount()));
    std::iota(tiles.begin(), tiles.end(), std::int16_t(0));
    return tiles;
}

} // namespace grid
