#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on the xcb platform of a private Xvfb server, stopped
# afterwards. Exits with 77 (skipped) when Xvfb is not installed.
#   run-on-xvfb.sh <program> [arguments...]
set -uo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed, so $1 cannot run on a real X server"
    exit 77
fi
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb
QT_QPA_PLATFORM=xcb "$@"
