#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's package checker on the built package: no error and no warning, and none of
# its hardening notes (every binary built with fortified calls, a stack protector, as
# a position-independent executable, with read-only relocations bound at start-up), and
# no section a shipped binary does not need (the compiler's .comment).
#   lintian.sh <package folder> <version>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../fixtures/skiporfail.sh"
folder="$1"
version="$2"
only_when_required "checking the Debian package with lintian"
command -v lintian >/dev/null || skip_or_fail "missing tool: lintian"
deb="$folder/quadrelle_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "FAIL: no $deb" >&2; exit 1; }

report="$(lintian --info --display-info --display-experimental --pedantic "$deb" 2>&1)" || true
echo "$report"
status=0
if grep -E '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings" >&2
    status=1
fi
if grep -E '^[IPX]: .*hardening' <<<"$report"; then
    echo "FAIL: lintian finds a binary without a hardening feature" >&2
    status=1
fi
if grep -E '^[IPX]: .*binary-has-unneeded-section' <<<"$report"; then
    echo "FAIL: lintian finds a section a shipped binary does not need" >&2
    status=1
fi
# lintian itself failing (a crash, a package it cannot read) shows as a line of its own.
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { echo "FAIL: lintian --fail-on error,warning" >&2; status=1; }
[[ $status -eq 0 ]] && echo "ok - lintian: no errors, no warnings, every binary hardened"
exit $status
