// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturesets/picturememory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// glibc's own defaults for both; setting them at all turns off the rise described in the
// header, and puts back a trim threshold that the rise may already have doubled.
constexpr int MappedBlockBytes = 128 * 1024;
constexpr int TrimmedTopBytes = 128 * 1024;
#endif

} // namespace

void keepPicturesOutOfArenas()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
        mallopt(M_TRIM_THRESHOLD, TrimmedTopBytes);
        // An arena grows by what is asked for, not by a pad more, so each thread's
        // arena keeps no more free at its top than the trim threshold.
        mallopt(M_TOP_PAD, 0);
    });
#endif
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
