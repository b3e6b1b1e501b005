#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree into a folder of its own, for the
# package tests that follow (debpackage.sh, lintian.sh).
#   builddeb.sh <build dir> <output folder>
set -euo pipefail
build="$1"
output="$2"
command -v cpack >/dev/null || { echo "missing tool: cpack" >&2; exit 1; }
rm -rf "$output"
mkdir -p "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 \
    || { cat "$output/cpack.log" >&2; echo "FAIL: cpack -G DEB failed" >&2; exit 1; }
ls "$output"/*.deb
