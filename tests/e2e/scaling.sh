#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on screens of 96, 120 and 192 dpi: the main window keeps its layout
# of 323 x 386 logical pixels and is drawn at a whole factor of device pixels (2 at
# 192 dpi, 1 below), the about box keeps its designed 335 x 229 at 120 dpi and at
# 192 dpi is exactly twice its 96-dpi size; the user's QT_ENABLE_HIGHDPI_SCALING=0,
# a fractional QT_SCALE_FACTOR and GTK's GDK_SCALE are honoured as whole factors.
# Best Times, full of wins, lies wholly on the 1280 x 1024 screen at every resolution.
#   scaling.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
require xdotool xwininfo import
binary="$1"
pictures="$2"

# geometry WINDOW: "width height left top" in device pixels.
geometry() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2}
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        END {print w, h, x, y}'
}

# start_game DPI [VARIABLE=VALUE...]: the program on a fresh screen of DPI.
start_game() {
    local dpi="$1"
    shift
    stop_xvfb
    start_xvfb "$dpi"
    (cd "$pictures" && exec env "$@" "$binary") &
    APP_PID=$!
    MAIN=$(wait_for_window "Tilorama 15") || fail "no main window at $dpi dpi $*"
    sleep 0.3
}

# check_main FACTOR LABEL: the main window drawn at FACTOR device pixels per pixel.
check_main() {
    local f="$1" label="$2" w h x y
    read -r w h x y < <(geometry "$MAIN")
    [[ $w -eq $((323 * f)) ]] || fail "$label: main window $w wide, not $((323 * f))"
    local menu=$((h - 386 * f))
    ((menu >= 10 * f && menu < 60 * f)) || fail "$label: height $h leaves no menu bar over $((386 * f)) rows"
    # Centred in logical pixels, on a screen 1280 / f logical pixels wide.
    ((x == f * ((1280 / f - 323) / 2))) || fail "$label: not centred across (left $x)"
    # The one-pixel grey gap between the first two tiles (column 80) is f device
    # columns wide, beside picture columns: the layout is scaled whole, not blurred.
    local row=$((menu + (32 + 40) * f)) column
    for ((column = 80 * f; column < 81 * f; ++column)); do
        [[ "$(pixel_colour "$MAIN" "$column" "$row")" == 128,128,128 ]] \
            || fail "$label: gap column $column is $(pixel_colour "$MAIN" "$column" "$row"), not grey"
    done
    for column in $((80 * f - 1)) $((81 * f)); do
        [[ "$(pixel_colour "$MAIN" "$column" "$row")" != 128,128,128 ]] \
            || fail "$label: column $column beside the gap is grey too"
    done
    echo "ok - $label: main window $w x $h, drawn at ${f}x, centred"
}

# about_size: opens the about box by its menu mnemonic, prints its client size and
# closes it again.
about_size() {
    xdotool windowfocus --sync "$MAIN"
    xdotool key --clearmodifiers alt+a
    local about w h x y
    about=$(wait_for_window "バージョン情報") || fail "the about box did not open"
    read -r w h x y < <(geometry "$about")
    xdotool windowfocus --sync "$about" key Return
    echo "$w $h"
}

# check_best_times LABEL: Best Times opened by its mnemonics lies inside the screen, its
# frame included, and closes by its OK button (Return).
check_best_times() {
    xdotool windowfocus --sync "$MAIN"
    xdotool key --clearmodifiers alt+g b
    local window w h x y
    window=$(wait_for_window "Best Times") || fail "$1: Best Times did not open"
    sleep 0.3
    read -r w h x y < <(geometry "$window")
    ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024)) \
        || fail "$1: Best Times $w x $h at $x,$y is not inside the 1280 x 1024 screen"
    xdotool windowfocus --sync "$window" key Return
    echo "ok - $1: Best Times $w x $h at $x,$y, inside the screen"
}

# Ten wins on the default picture and on another, some helped: every list full.
data_home=$(mktemp -d)
trap 'rm -rf "$data_home"; cleanup' EXIT
export XDG_DATA_HOME="$data_home"
mkdir -p "$data_home/Quadrelle 15 Puzzle"
{
    echo '{"format": "quadrelle-records", "version": 2, "pictures": ['
    for picture in "$pictures/hi.LST" "$pictures/a set with a long name.LST"; do
        [[ "$picture" == "$pictures/hi.LST" ]] || echo ','
        echo "{\"picture\": \"$picture\", \"side\": 4, \"started\": 12, \"won\": 12,"
        echo '"givenUp": 0, "unsolvable": 0, "best": ['
        for i in $(seq 10); do
            ((i == 1)) || echo ','
            echo "{\"seconds\": $((3600 + i)), \"moves\": 1000$i, \"date\": \"2026-12-2${i: -1}T18:15:02Z\","
            echo "\"hint\": $( ((i > 7)) && echo true || echo false), \"undo\": false}"
        done
        echo ']}'
    done
    echo ']}'
} >"$data_home/Quadrelle 15 Puzzle/records.json"

start_game 96
check_main 1 "96 dpi"
check_best_times "96 dpi"
read -r about96_w about96_h < <(about_size)

start_game 120
check_main 1 "120 dpi"
read -r w h < <(about_size)
[[ "$w $h" == "335 229" ]] || fail "120 dpi: about box $w x $h, not 335 x 229"
echo "ok - 120 dpi: the about box keeps its designed 335 x 229"

start_game 192
check_main 2 "192 dpi"
check_best_times "192 dpi"
read -r w h < <(about_size)
[[ "$w $h" == "$((2 * about96_w)) $((2 * about96_h))" ]] \
    || fail "192 dpi: about box $w x $h, not twice its 96-dpi $about96_w x $about96_h"
echo "ok - 192 dpi: the about box is twice its 96-dpi size"

start_game 192 QT_ENABLE_HIGHDPI_SCALING=0
check_main 1 "192 dpi, QT_ENABLE_HIGHDPI_SCALING=0"
check_best_times "192 dpi, QT_ENABLE_HIGHDPI_SCALING=0"
start_game 96 QT_SCALE_FACTOR=1.5
check_main 1 "96 dpi, QT_SCALE_FACTOR=1.5"
start_game 96 GDK_SCALE=2
check_main 2 "96 dpi, GDK_SCALE=2"
stop_xvfb
