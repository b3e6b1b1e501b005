#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A cue that cannot be heard leaves no trace on standard error: with no sound server
# at all, and for missing or broken wave files. First through the cue player alone,
# then in the real game under Xvfb, once it has loaded its sound back-end, while the
# player asks for cues by clicking.
#   silentcues.sh <cuedriver> <plugin> <sound folder> <quadrelle> <pictures folder>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
source "$here/clickcues.sh"
require xdotool
driver="$1" plugin="$2" sounds="$3" game="$4" pictures="$5"

scratch="$(mktemp -d)"
trap 'cleanup; rm -rf "$scratch"' EXIT
# No server: a runtime folder without a socket, and no server named anywhere else.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" PULSE_SERVER="unix:$scratch/runtime/none"
export PULSE_CLIENTCONFIG=/dev/null

# Cue files that cannot be played.
mkdir "$scratch/cues"
cp "$sounds"/*.wav "$scratch/cues/"
head -c 200 /dev/urandom >"$scratch/cues/Noise.wav"
head -c 30 "$sounds/Ding.wav" >"$scratch/cues/Cut.wav"
: >"$scratch/cues/Empty.wav"

expect_silent() {
    local what="$1" log="$2"
    [[ ! -s "$log" ]] || { cat "$log" >&2; fail "$what printed on standard error"; }
    echo "ok - $what: nothing on standard error"
}

"$driver" "$plugin" "$sounds" Click:50 Ding:50 Chord:50 Tada:50 Chimes:50 2>"$scratch/driver.log" \
    || fail "the cue player gave up without a sound server"
expect_silent "every cue without a sound server" "$scratch/driver.log"

"$driver" "$plugin" "$scratch/cues" Noise:20 Missing:20 Cut:20 Empty:20 Click:50 \
    2>"$scratch/broken.log" || fail "the cue player gave up on broken wave files"
expect_silent "missing and broken wave files" "$scratch/broken.log"

# The real game: its back-end is in once the window has been painted.
start_xvfb
(cd "$pictures" && exec "$game" 2>"$scratch/game.log") &
APP_PID=$!
window=$(wait_for_window "Tilorama 15") || fail "no window titled 'Tilorama 15'"
wait_for_plugin "$APP_PID" "$plugin" || fail "the game did not load $(basename "$plugin")"
echo "ok - the game loaded its sound back-end after its window showed"
ask_for_cues "$window"
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended while cues were asked for"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
expect_silent "the game asked for cues without a sound server" "$scratch/game.log"
