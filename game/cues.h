// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The five sound cues and the wave files they are played from. Plain C++, so the
// build-time generator that makes the files shares the names with the game.
namespace game {

enum class Cue {
    Click,  // a tile slid into the gap and is not home
    Ding,   // a tile slid into the gap onto its home cell
    Chord,  // the clicked tile has no gap beside it
    Tada,   // the puzzle is solved
    Chimes, // the player gave up
};

inline constexpr std::array AllCues = {Cue::Click, Cue::Ding, Cue::Chord, Cue::Tada, Cue::Chimes};

constexpr const char *cueFileName(Cue cue)
{
    switch (cue) {
    case Cue::Click:
        return "Click.wav";
    case Cue::Ding:
        return "Ding.wav";
    case Cue::Chord:
        return "Chord.wav";
    case Cue::Tada:
        return "Tada.wav";
    case Cue::Chimes:
        return "Chimes.wav";
    }
    return "";
}

} // namespace game
