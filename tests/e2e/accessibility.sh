#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb on a private session bus with the
# accessibility bus, and reads its board and then its Best Times window over AT-SPI as a
# screen reader does.
# Not exec: the trap that stops Xvfb must still run when the reader is done.
# The system Python runs the reader: its GObject bindings come from Debian.
#   accessibility.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xvfb.sh"
require_atspi
require xdotool
binary="$1"
pictures="$2"
start_xvfb

dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    (cd "$2" && exec "$1") &
    game=$!
    trap "kill $game $launcher 2>/dev/null || true" EXIT
    timeout 60 /usr/bin/python3 "$3" "Quadrelle 15 Puzzle"
    timeout 60 /usr/bin/python3 "$4" "Quadrelle 15 Puzzle"
' accessibility "$binary" "$pictures" "$here/atspi_board.py" "$here/atspi_besttimes.py"
