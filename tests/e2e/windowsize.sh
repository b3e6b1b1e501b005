#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on screens of 96 and 192 dpi, its window made larger as a window
# manager would: the board grows to the largest square between the bars, centred on the
# dark ground with a grey frame line as wide as the lines between the tiles (f device
# pixels at f x), and the size the window is closed at (by File > Exit) is the next
# start's.
#   windowsize.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
require xdotool xwininfo import
binary="$1"
pictures="$2"
home="$(mktemp -d)"
trap 'cleanup; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
settings="$XDG_CONFIG_HOME/Quadrelle 15 Puzzle/settings.json"

# size WINDOW: "width height" in device pixels.
size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# settled_size WINDOW: its size once two reads a tenth of a second apart agree (a busy
# machine maps a window before it has its last size).
settled_size() {
    local now before=""
    for _ in $(seq 50); do
        now=$(size "$1")
        [[ "$now" == "$before" ]] && break
        before=$now
        sleep 0.1
    done
    echo "$now"
}

start_game() {
    (cd "$pictures" && exec "$binary") &
    APP_PID=$!
    MAIN=$(wait_for_window "Tilorama 15") || fail "no main window"
    settled_size "$MAIN" >/dev/null
}

# check_board FACTOR WIDTH HEIGHT MENU: in a client of WIDTH x HEIGHT logical pixels
# under a menu bar of MENU device rows, the board's frame (a line, and what the whole
# tiles leave of the square) and the ground beside it.
check_board() {
    local f="$1" w="$2" h="$3" menu="$4"
    local side=$((w < h - 63 ? w : h - 63))
    local tile=$(((side - 3) / 4))
    local span=$((4 * tile + 3))
    local left=$(((w - span) / 2))
    local inset=$(((side - 4 * (tile + 1) + 1) / 2))
    local row=$((menu + (32 + (h - 63 - span) / 2 + span / 2) * f)) column
    ((left >= 2 + inset)) || fail "$f x: no room beside a board of $span in $w"
    for ((column = (left - inset - 1) * f; column < left * f; ++column)); do
        [[ "$(pixel_colour "$MAIN" "$column" "$row")" == 128,128,128 ]] ||
            fail "$f x: frame column $column is $(pixel_colour "$MAIN" "$column" "$row"), not grey"
    done
    for column in $(((left - inset - 1) * f - 1)) 0; do
        [[ "$(pixel_colour "$MAIN" "$column" "$row")" == 0,0,128 ]] ||
            fail "$f x: column $column beside the board is $(pixel_colour "$MAIN" "$column" "$row"), not the ground"
    done
    [[ "$(pixel_colour "$MAIN" $((left * f + 4 * f)) "$row")" != 0,0,128 ]] ||
        fail "$f x: the board's first column is the ground"
    echo "ok - $f x: a board of $span in a client of $w x $h, framed and centred at $left"
}

for dpi in 96 192; do
    f=$((dpi / 96))
    rm -rf "$home/config"
    start_xvfb "$dpi"
    start_game
    read -r w0 h0 < <(settled_size "$MAIN")
    menu=$((h0 - 386 * f))
    # larger, as a window manager would make it: the program follows the server's size
    # (at 2x the screen has 640 x 512 logical pixels, and the next start must fit it)
    width=600 height=460
    xdotool windowmove --sync "$MAIN" 0 0
    xdotool windowsize --sync "$MAIN" $((width * f)) $((height * f + menu))
    # the preview's end and the pictures read again for the new size come later on a busy
    # machine: the board is looked at again until it is right, for at most ten seconds
    for _ in $(seq 20); do
        sleep 0.5
        (check_board "$f" "$width" "$height" "$menu") >/dev/null 2>&1 && break
    done
    check_board "$f" "$width" "$height" "$menu"
    [[ ! -e "$settings" ]] || fail "$f x: the size was written before the window closed"
    xdotool windowfocus --sync "$MAIN" key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
    wait "$APP_PID" || true
    APP_PID=
    grep -qE "\"windowWidth\": $width(,|$)" "$settings" || fail "$f x: the width is not kept: $(cat "$settings")"
    grep -qE "\"windowHeight\": $height(,|$)" "$settings" || fail "$f x: the height is not kept"
    start_game
    read -r w h < <(settled_size "$MAIN")
    [[ "$w $h" == "$((width * f)) $((height * f + menu))" ]] ||
        fail "$f x: the next start is $w x $h, not $((width * f)) x $((height * f + menu))"
    echo "ok - $f x: the next start opens at $w x $h"
    stop_xvfb
done
