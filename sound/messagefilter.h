// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sound libraries report every missing device and unplayable file on the terminal;
// a cue that cannot be heard is no error for the game, so those messages are dropped.
// Everything else goes on to the handler installed before.
namespace soundmessages {

// True for the logging categories of the sound libraries.
bool isSoundCategory(const char *category);

// Marks a call into the sound back-end on this thread: the back-end's own warnings
// carry no category of their own, so whatever is logged meanwhile is its.
class BackendCall {
public:
    BackendCall();
    ~BackendCall();
    BackendCall(const BackendCall &) = delete;
    BackendCall &operator=(const BackendCall &) = delete;
};

// Installs the filter once; later calls do nothing.
void installFilter();

} // namespace soundmessages
