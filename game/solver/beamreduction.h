// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/squaregrid.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// The first, long part of each early round of the large boards' staged search
// (largesolver.h): a beam search over whole boards that brings most of the round's tiles
// home while it brings every other tile nearer home too. Why a beam, and how it stops,
// is argued in beamreduction.cpp.
namespace solver {

struct BeamRound {
    // The cells whose tile slides into the gap, in order; none when the beam found no
    // board it thought better than the one it started from.
    std::vector<int> clicks;
    std::uint64_t boards = 0; // boards generated
};

// The beam's clicks on the free part whose top-left cell is (corner, corner), the cells
// then the board it ends on; nothing once cancel is set (looked at every depth).
std::optional<BeamRound> beamRound(const grid::SquareGrid &grid, int corner,
                                   std::vector<std::int8_t> &cells,
                                   const std::atomic<bool> *cancel);

} // namespace solver
