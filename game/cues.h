// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config-quadrelle.h"

#include <array>

// The sound cues and the wave files they are played from, Name.wav. The build lists
// the names once (QUADRELLE_CUES, in the top-level CMakeLists.txt), for this header,
// the generator that makes the files and their installation:
//   Click   a tile slid into the gap and is not home
//   Ding    a tile slid into the gap onto its home cell
//   Chord   the clicked tile has no gap beside it
//   Tada    the puzzle is solved
//   Chimes  the player gave up
namespace game {

#define QUADRELLE_CUE_ENUMERATOR(name) name,
enum class Cue { QUADRELLE_CUES(QUADRELLE_CUE_ENUMERATOR) };
#undef QUADRELLE_CUE_ENUMERATOR

#define QUADRELLE_CUE_VALUE(name) Cue::name,
inline constexpr std::array AllCues = {QUADRELLE_CUES(QUADRELLE_CUE_VALUE)};
#undef QUADRELLE_CUE_VALUE

constexpr const char *cueFileName(Cue cue)
{
#define QUADRELLE_CUE_FILE(name)                                                                   \
    case Cue::name:                                                                                \
        return #name ".wav";
    switch (cue) {
        QUADRELLE_CUES(QUADRELLE_CUE_FILE)
    }
#undef QUADRELLE_CUE_FILE
    return "";
}

} // namespace game
