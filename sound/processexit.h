// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the process with status once the program's own objects are gone, without the
// exit handlers of the libraries it loaded. The sound back-end's teardown at exit
// (Qt Multimedia's PulseAudio engine) can race its own audio thread and abort a
// program that ran without fault; a game that writes no files needs none of it.
[[noreturn]] void leaveProcess(int status);
