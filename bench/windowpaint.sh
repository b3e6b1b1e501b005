#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's repaint on a real X server: a private Xvfb display of 1280 x 1024 at 96
# and at 192 dpi, the game's window full screen (bench_windowpaint: a resize and a line
# slide of a 10 x 10 board) and at its first size (bench_slidepaint), then both again
# on the offscreen platform; one core, each program's rounds interleaved.
#   bench/windowpaint.sh [build folder] [rounds] [core]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-bench}")"
rounds="${2:-300}"
core="${3:-5}"
source "$root/tests/e2e/xvfb.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRELLE_BUILD_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j3 --target bench_windowpaint bench_slidepaint >/dev/null
for dpi in 96 192; do
    start_xvfb "$dpi"
    echo "Xvfb at $dpi dpi:"
    taskset -c "$core" "$build/bench/bench_windowpaint" -platform xcb "$rounds"
    taskset -c "$core" "$build/bench/bench_slidepaint" -platform xcb "$rounds"
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
done
echo "offscreen:"
taskset -c "$core" "$build/bench/bench_windowpaint" "$rounds"
taskset -c "$core" "$build/bench/bench_slidepaint" "$rounds"
