// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the process with status once the program's own objects are gone, without the
// exit handlers of the libraries it loaded. The sound back-end's teardown at exit
// (Qt Multimedia's PulseAudio engine) can race its own audio thread and abort a
// program that ran without fault. The game needs none of it: the one file it writes,
// its records, is synced and renamed into place as each game ends.
[[noreturn]] void leaveProcess(int status);
