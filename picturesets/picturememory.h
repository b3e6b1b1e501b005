// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the memory of the pictures read off the window's thread goes once they are
// freed. The tiles, photos and their scaled copies are megabytes each, decoded on
// worker threads, each of which allocates from an arena of its own.

// Keeps picture-sized blocks out of those arenas, for the rest of the process, so a
// picture freed on any thread goes straight back to the system. glibc otherwise raises
// its mmap threshold to the largest block freed so far (up to 32 MiB), takes later
// pictures from the freeing thread's arena, and keeps up to twice that free at the top
// of each arena, which malloc_trim() does not return (it trims only the main arena's
// top): every thread that ever read a photo kept megabytes. Only the first call acts.
void keepPicturesOutOfArenas();

// Hands back to the system the whole pages that freed memory leaves in the arenas.
void returnFreedMemory();
