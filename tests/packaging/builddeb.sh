#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree into a folder of its own, for the
# package tests that follow (debpackage.sh, lintian.sh). All three run only where every
# test must run (QUADRELLE_REQUIRE_ALL=1, as tools/check.sh sets; see skiporfail.sh):
# a plain ctest skips them rather than build a package.
#   builddeb.sh <build dir> <output folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../fixtures/skiporfail.sh"
build="$1"
output="$2"
only_when_required "building the Debian package"
command -v cpack >/dev/null || skip_or_fail "missing tool: cpack"
rm -rf "$output"
mkdir -p "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 \
    || { cat "$output/cpack.log" >&2; echo "FAIL: cpack -G DEB failed" >&2; exit 1; }
ls "$output"/*.deb
