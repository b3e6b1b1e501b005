// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/processexit.h"

#include <cstdio>
#include <cstdlib>

void leaveProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
