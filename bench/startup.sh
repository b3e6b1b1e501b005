#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the game's start-up against a bare Qt main window with a menu bar: from fork
# to the map of the window, interleaved rounds on a private Xvfb display, medians,
# minimum and maximum, their ratio, and the peak memory at the map and once settled.
# Further programs (an older build of the game, say) run in the same rounds.
#   bench/startup.sh [build folder] [rounds] [NAME=PROGRAM...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# absolute, as the benchmark starts each program in the default set's folder
build="$(realpath -m "${1:-$root/build-bench}")"
rounds="${2:-20}"
shift $(($# < 2 ? $# : 2))
source "$root/tests/e2e/xvfb.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRELLE_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" >/dev/null
start_xvfb
# 1 s after the map the game has loaded its sound back-end.
"$build/bench/startupbench" "$build/share/quadrelle/pictures" "$rounds" 1000 \
    "bare=$build/bench/bare_window" "quadrelle=$build/bin/quadrelle" "$@"
