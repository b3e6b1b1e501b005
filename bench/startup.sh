#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the time from starting a program to its window being mapped, under a
# private Xvfb display, for the game and for a bare Qt main window.
#   bench/startup.sh [build folder] [runs]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-bench}"
runs="${2:-20}"
source "$root/tests/e2e/xvfb.sh"
require xdotool

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADRELLE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" >/dev/null
start_xvfb

# Prints milliseconds from launch until a window titled $2 is viewable.
time_to_window() {
    local binary="$1" title="$2" start end
    start=$(date +%s%N)
    (cd "$build/share/quadrelle/pictures" && exec "$binary") &
    APP_PID=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.002; done
    end=$(date +%s%N)
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
    echo $(((end - start) / 1000000))
}

report() {
    local name="$1" binary="$2" title="$3" times=()
    time_to_window "$binary" "$title" >/dev/null # warm the caches
    for _ in $(seq "$runs"); do times+=("$(time_to_window "$binary" "$title")"); done
    printf '%s\n' "${times[@]}" | sort -n | awk -v name="$name" '
        { v[NR] = $1; sum += $1 }
        END { printf "%-12s runs %d  median %d ms  min %d ms  max %d ms  mean %.1f ms\n",
              name, NR, v[int((NR + 1) / 2)], v[1], v[NR], sum / NR }'
}

report "bare window" "$build/bench/bare_window" "Bare Window"
report "quadrelle" "$build/bin/quadrelle" "Tilorama 15"
