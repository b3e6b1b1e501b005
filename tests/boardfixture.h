#pragma once

#include "game/shuffle.h"

#include <memory>
#include <utility>

// Boards the tests start games on.
namespace boardfixture {

// Home order with the gap moved to position gap (and tile gap to the gap's cell).
inline board::Board homeWithGapAt(int gap)
{
    board::Board b = board::homeOrder();
    std::swap(b[gap], b[board::GapTile]);
    return b;
}

// Draws that make a shuffle come out as exactly this arrangement.
inline board::TileDraw drawsFor(const board::Board &arrangement)
{
    auto next = std::make_shared<std::size_t>(0);
    return [arrangement, next] { return arrangement[(*next)++ % arrangement.size()]; };
}

} // namespace boardfixture
