#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the real window under a private Xvfb display, for the README.
#   tools/screenshot.sh <output.png> [build folder] [start | photo <picture>]
# With "start" the picture shows a game in progress instead of the preview; with
# "photo" it shows the preview of a picture chosen in File > Load.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
output="$(realpath -m "$1")"
build="$(realpath "${2:-$root/build}")"
source "$root/tests/e2e/xvfb.sh"
require xdotool import
start_xvfb
(cd "$build/share/quadrelle/pictures" && exec "$build/bin/quadrelle") &
APP_PID=$!
window=$(wait_for_window "Tilorama 15") || fail "the window did not appear"
sleep 0.5
if [[ "${3:-}" == start ]]; then
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+g
    sleep 0.2
    xdotool key s
    sleep 1.5
elif [[ "${3:-}" == photo ]]; then
    photo="$(realpath "$4")"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+f
    sleep 0.2
    xdotool key l
    sleep 1
    # the name field has the focus: a typed path replaces the one offered
    xdotool key ctrl+a
    xdotool type --delay 5 "$photo"
    xdotool key Return
    sleep 0.8
fi
import -window "$window" "$output"
echo "wrote $output"
