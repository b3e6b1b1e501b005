#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on the xcb platform of a private Xvfb server, stopped
# afterwards. Skips (77) when Xvfb is not installed, or fails where every test must run
# (fixtures/skiporfail.sh).
#   run-on-xvfb.sh <program> [arguments...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb
QT_QPA_PLATFORM=xcb "$@"
