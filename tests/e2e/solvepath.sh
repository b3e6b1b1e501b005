#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A solve along the player's whole way in the real program under Xvfb, with a home folder
# of its own: a solve's line put on the clipboard, Game > Paste Solve and Play Deal, the
# win by the arrow keys, the solve in the records file, Best Times listing it (read over
# AT-SPI) and its Replay.
#   solvepath.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xvfb.sh"
require_atspi
require xdotool xclip
binary="$1"
pictures="$2"
home=$(mktemp -d)
trap 'cleanup; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
start_xvfb

# two tiles one cell right of home: Left, Left solves it
printf '%s' '4x4 1,2,3,4/5,6,7,8/9,10,11,12/13,0,14,15 LL 0.800' |
    xclip -selection clipboard >/dev/null 2>&1
dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    (cd "$2" && exec "$1") &
    game=$!
    trap "kill $game $launcher 2>/dev/null || true" EXIT
    timeout 90 /usr/bin/python3 "$3" "Quadrelle 15 Puzzle" "$4"
' solvepath "$binary" "$pictures" "$here/atspi_solvepath.py" \
    "$XDG_DATA_HOME/Quadrelle 15 Puzzle/records.json"
