#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's secondary windows closed through the frame, as its close box does
# (a WM_DELETE_WINDOW client message), on a bare Xvfb display and under Openbox: the
# about box and the comment window twice each, Best Times, the hint window and the
# result dialog. Each opens by its menu keys and must go at the close request, and the
# main window must have the focus again, so that the next keys open the next window.
#   closerequest.sh <quadrelle binary> <default picture set folder> <x11closerequest>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
require xdotool xprop
binary="$1"
pictures="$2"
client="$3"
# Long enough for a loaded machine; a window that stays shuts the test at once.
limit_ms=10000

# The program's viewable top-level windows other than the main window.
secondary_windows() {
    xdotool search --onlyvisible --classname '^io\.github\.quadrelle$' 2>/dev/null \
        | grep -vx "$MAIN" | sort || true
}

# open_by KEYS...: presses the keys on whatever has the focus (only the program can
# have given it to the main window) and prints the id of the window that opens, looking
# for it TRIES times a tenth of a second apart (100 unless set).
open_by() {
    local before id
    before=$(secondary_windows)
    xdotool key --clearmodifiers "$@"
    for _ in $(seq "${TRIES:-100}"); do
        id=$(comm -13 <(echo "$before") <(secondary_windows) | head -n1)
        [[ -n "$id" ]] && { "$client" mapped "$id" "$limit_ms" && echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

title_of() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# close_by_request LABEL WINDOW: the close request unmaps the window, and the main
# window has the keyboard focus again.
close_by_request() {
    "$client" close "$2" "$limit_ms" || fail "$SETTING: the $1 stayed open after a close request"
    for _ in $(seq 50); do
        [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$MAIN" ]] && break
        sleep 0.1
    done
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$MAIN" ]] \
        || fail "$SETTING: after the $1 closed, the focus is on $(xdotool getwindowfocus), not on the main window"
    echo "ok - $SETTING: the $1 closes at a close request and the main window has the focus again"
}

# check LABEL TITLE KEYS...: opens a window by its keys, checks its title, closes it.
check() {
    local label="$1" title="$2" id
    shift 2
    id=$(open_by "$@") || fail "$SETTING: $* opened no $label"
    [[ "$(title_of "$id")" == "$title" ]] || fail "$SETTING: $* opened '$(title_of "$id")', not the $label"
    close_by_request "$label" "$id"
}

# Half the deals cannot be solved; on those Hint opens its window at once. On the others
# Hint starts a search and opens nothing, and Give Up ends the game with the result
# dialog. Give Up's keys wait for Hint's window to have had its time, as they would
# otherwise press the Give Up button that the hint window has for an unsolvable deal.
check_hint_and_result() {
    local id
    for _ in $(seq 20); do
        xdotool key --clearmodifiers alt+g s
        if id=$(TRIES=30 open_by ctrl+h) && [[ "$(title_of "$id")" == "Hint" ]]; then
            close_by_request "hint window" "$id"
            check "result dialog" "" alt+g g
            return 0
        fi
        [[ -z "${id:-}" ]] || "$client" close "$id" "$limit_ms" || true
        id=$(open_by alt+g g) || fail "$SETTING: Give Up opened no window"
        close_by_request "result dialog" "$id"
    done
    fail "$SETTING: twenty deals in a row could all be solved"
}

run_all() {
    SETTING="$1"
    (cd "$pictures" && exec "$binary") &
    APP_PID=$!
    MAIN=$(wait_for_window "Tilorama 15") || fail "$SETTING: no main window"
    "$client" mapped "$MAIN" "$limit_ms" || fail "$SETTING: the main window was not mapped"
    # The first focus, as a click would give it; every later one is the program's own.
    xdotool windowfocus --sync "$MAIN"
    check "about box" "バージョン情報" alt+a
    check "about box" "バージョン情報" alt+a
    check "comment window" "コメント" alt+g c
    check "comment window" "コメント" alt+g c
    check "Best Times window" "Best Times" alt+g b
    check_hint_and_result
    # The keys still reach the main window after the last close request.
    check "about box" "バージョン情報" alt+a
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}

start_xvfb
run_all "no window manager"

start_openbox
run_all "Openbox"
