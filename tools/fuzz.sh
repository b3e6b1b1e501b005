#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ (clang, with the address and undefined-behaviour
# sanitizers) and runs each for a short while from its seed corpus. New inputs go to a
# scratch corpus in the build folder, never into the repository; an input that breaks a
# property is saved in the build folder's artifacts/ and fails the run.
#   fuzz.sh [build folder] [seconds per target]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${2:-30}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DQUADRELLE_FUZZ=ON \
    -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quadrelle_fuzzers

mkdir -p "$build/artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
status=0
for seeds in "$root"/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    scratch="$build/corpus/$name"
    mkdir -p "$scratch"
    echo "fuzzing $name for $seconds s"
    if ! "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        "$scratch" "$seeds" >"$build/$name.log" 2>&1; then
        echo "FAIL: $name (see $build/$name.log)"
        tail -n 30 "$build/$name.log"
        status=1
    else
        grep -E '^stat::number_of_executed_units' "$build/$name.log" || true
    fi
done
exit $status
