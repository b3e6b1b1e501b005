# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the cue tests: makes the game ask for cues the way a player does.

# Start, a click on each tile of the first column (a tile that cannot move plays
# Chord, one beside the gap Click or Ding), then the status bar's strip beside its
# two fields, which solves the puzzle (Tada).
ask_for_cues() {
    local window="$1" menu row
    menu=$(($(xwininfo -id "$window" | awk '/Height:/ {print $2}') - 386))
    xdotool mousemove --window "$window" 41 $((menu + 16)) click 1
    sleep 0.3
    for row in 0 1 2 3; do
        xdotool mousemove --window "$window" 40 $((menu + 32 + 81 * row + 40)) click 1
        sleep 0.2
    done
    xdotool mousemove --window "$window" 2 $((menu + 386 - 15)) click 1
    sleep 1.2
}

# Waits until the game has loaded the plugin $2, which it does once its window shows.
wait_for_plugin() {
    local pid="$1" plugin
    plugin="$(basename "$2")"
    for _ in $(seq 100); do
        grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
