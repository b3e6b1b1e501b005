#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (Openbox) on Xvfb: the main window and the
# about box stand centred with their frames, as the manager reports them through
# _NET_FRAME_EXTENTS, though the frame is put round each window only after it is
# mapped.
#   windowmanager.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
require openbox xdotool xprop xwininfo
binary="$1"
pictures="$2"
start_xvfb
start_openbox

# framed WINDOW: "left top width height" of the window with its frame.
framed() {
    local extents l r t b x y w h
    for _ in $(seq 50); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
        [[ -n "$extents" ]] && break
        sleep 0.1
    done
    [[ -n "$extents" ]] || fail "the window manager framed no window $1"
    read -r l r t b <<<"$extents"
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4}
        /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# check_centred LABEL WINDOW AREA_LEFT AREA_TOP AREA_WIDTH AREA_HEIGHT
check_centred() {
    local label="$1" x y w h
    read -r x y w h < <(framed "$2")
    local want_x=$(($3 + ($5 - w) / 2)) want_y=$(($4 + ($6 - h) / 2))
    [[ "$x $y" == "$want_x $want_y" ]] \
        || fail "$label: frame $w x $h at $x,$y, not centred at $want_x,$want_y"
    echo "ok - $label: the framed window ($w x $h) stands centred at $x,$y"
}

(cd "$pictures" && exec "$binary") &
APP_PID=$!
main=$(wait_for_window "Tilorama 15") || fail "no main window"
# The main window is centred in the work area, which the window manager tells.
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d , | cut -d' ' -f1-4)
sleep 0.5
check_centred "main window" "$main" "$area_x" "$area_y" "$area_w" "$area_h"

xdotool windowactivate --sync "$main" key --clearmodifiers alt+a
about=$(wait_for_window "バージョン情報") || fail "the about box did not open"
sleep 0.5
check_centred "about box" "$about" 0 0 1280 1024
