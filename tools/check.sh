#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the game with its tests and runs them all. The
# tests that need a display start their own Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUADRELLE_BUILD_DIR:-$root/build}"

"$root/tools/install-deps.sh" test
# In CI a warning fails the build.
warnings=()
[[ "${CI:-}" == true ]] && warnings=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake -S "$root" -B "$build" -G Ninja "${warnings[@]}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
