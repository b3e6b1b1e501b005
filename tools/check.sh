#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the game with its tests and runs them all. The
# tests that need a display start their own Xvfb. Then the whole test suite once more,
# built with the address and undefined-behaviour sanitizers, and a short run of every
# fuzz target; those two build beside the first, in build-asan/ and build-fuzz/.
# Here every test must run: one that would be skipped for want of a tool or a server
# fails instead, and the package tests build the Debian package.
set -euo pipefail
export QUADRELLE_REQUIRE_ALL=1
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUADRELLE_BUILD_DIR:-$root/build}"
build_root="$(dirname "$build")"
jobs="$(nproc)"

"$root/tools/install-deps.sh" test
# In CI a warning fails the build.
warnings=()
[[ "${CI:-}" == true ]] && warnings=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake -S "$root" -B "$build" -G Ninja "${warnings[@]}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

asan="$build_root/build-asan"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
cmake --build "$asan"
# (lintian judges only the normal build's package: the Debug build does not register it)
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1" \
    ctest --test-dir "$asan" --output-on-failure -j "$jobs"

"$root/tools/fuzz.sh" "$build_root/build-fuzz" "${QUADRELLE_FUZZ_SECONDS:-30}"
