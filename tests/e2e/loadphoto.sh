#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on screens of 96, 120 and 192 dpi, each on a private session bus with
# the accessibility bus: File > Load Photo, reached by its mnemonics, opens the Load
# dialog on the pictures' file type, read over AT-SPI (loadphoto_dialog.py).
#   loadphoto.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xvfb.sh"
require_atspi
require xdotool
binary="$1"
pictures="$2"

for dpi in 96 120 192; do
    stop_xvfb
    start_xvfb "$dpi"
    echo "# $dpi dpi"
    dbus-run-session -- bash -c '
        set -euo pipefail
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        (cd "$2" && exec "$1") &
        game=$!
        trap "kill $game $launcher 2>/dev/null || true" EXIT
        timeout 60 /usr/bin/python3 "$3" "Quadrelle 15 Puzzle" "Tilorama 15"
    ' loadphoto "$binary" "$pictures" "$here/loadphoto_dialog.py"
done
