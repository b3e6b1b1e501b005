// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// In the home folder the game writes only its records file, and its sound library
// should write nothing there at all. PulseAudio's client library, which Qt Multimedia
// plays through, keeps its runtime folder under ~/.config/pulse when XDG_RUNTIME_DIR is
// unset, and makes an authentication cookie there when it finds none; a cookie it
// makes itself authenticates with no server, so it is of no use to anyone. Pointed at
// the runtime folder Qt uses instead (in the temporary folder when XDG_RUNTIME_DIR is
// unset), the library leaves the home folder as it was. A cookie or runtime path the
// user has set, and a cookie the user's server made, are used as before. Call once,
// before the first audio use.
void keepSoundServerFilesOutOfHome();
