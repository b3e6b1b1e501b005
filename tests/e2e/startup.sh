#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb and checks what the desktop sees: the window's
# title, class, icon name, icon and client size, and a clean exit by File > Exit and by the
# Exit button.
#   startup.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
require xdotool xprop xwininfo
binary="$1"
pictures="$2"
start_xvfb

run_game() {
    (cd "$pictures" && exec "$binary") &
    APP_PID=$!
    WINDOW=$(wait_for_window "Tilorama 15") || fail "no window titled 'Tilorama 15'"
}

expect_exit_zero() {
    local status=0
    for _ in $(seq 50); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "$1 did not end the program"
    wait "$APP_PID" || status=$?
    APP_PID=
    [[ $status -eq 0 ]] || fail "$1: exit code $status"
    echo "ok - $1 ends the program with exit code 0"
}

run_game
props=$(xprop -id "$WINDOW" WM_NAME _NET_WM_NAME WM_CLASS WM_ICON_NAME _NET_WM_ICON_NAME)
echo "$props"
grep -q '^_NET_WM_NAME(UTF8_STRING) = "Tilorama 15"$' <<<"$props" || fail "title is not exactly 'Tilorama 15'"
grep -q '^WM_CLASS(STRING) = "io.github.quadrelle", "Quadrelle 15 Puzzle"$' <<<"$props" || fail "window class"
grep -q 'ICON_NAME.* = "Quadrelle 15 Puzzle"$' <<<"$props" || fail "icon name"
echo "ok - title, class and icon name"

# The icon follows the first frame, at every size it is built in (tst_appicon checks
# which).
icons=
for _ in $(seq 50); do
    icons=$(xprop -len 4000000 -id "$WINDOW" _NET_WM_ICON | grep -c '^	Icon (' || true)
    ((icons > 0)) && break
    sleep 0.1
done
((icons > 1)) || fail "the window has $icons icon sizes"
echo "ok - icon at $icons sizes"

# The client area is the window less the menu bar above it.
geometry=$(xwininfo -id "$WINDOW")
width=$(awk '/Width:/ {print $2}' <<<"$geometry")
height=$(awk '/Height:/ {print $2}' <<<"$geometry")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometry")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometry")
[[ $width -eq 323 ]] || fail "window width $width, not 323"
menu=$((height - 386))
((menu > 10 && menu < 60)) || fail "window height $height leaves no room for a menu bar over 386 rows"
((left == (1280 - 323) / 2)) || fail "window not centred across: left $left"
((top == (1024 - height) / 2)) || fail "window not centred down: top $top"
echo "ok - client area 323 x 386 under a $menu-pixel menu bar, centred"

# Under load the window may not take the first keys or click yet: each way out is
# tried a few times, closing any menu left open in between, before it counts as failed.
ended_within() {
    for _ in $(seq "$1"); do
        kill -0 "$APP_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

exit_by() {
    local what="$1"
    shift
    for _ in 1 2 3 4 5; do
        "$@"
        ended_within 20 && { expect_exit_zero "$what"; return 0; }
        xdotool key Escape Escape 2>/dev/null || true
    done
    fail "$what did not end the program"
}

menu_exit() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key x
}

# File > Exit through the menu's mnemonics.
exit_by "File > Exit" menu_exit

# The Exit button on the tool bar, 77..101 across and 4..28 down in the tool bar.
run_game
exit_by "the Exit button" xdotool mousemove --window "$WINDOW" 89 $((menu + 16)) click 1
