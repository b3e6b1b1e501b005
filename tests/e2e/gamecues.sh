#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb plays its cues on the sound server that cueserver.sh
# started: it loads its sound back-end once its window shows, and what a player's
# clicks ask for is heard on the null sink's monitor.
#   gamecues.sh <quadrelle> <pictures folder> <plugin>
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/xvfb.sh"
source "$here/clickcues.sh"
require xdotool xwininfo parecord od
game="$1" pictures="$2" plugin="$3"
recording="$(mktemp)"
trap 'cleanup; [[ -n "${RECORDER:-}" ]] && kill "$RECORDER" 2>/dev/null; rm -f "$recording"' EXIT

start_xvfb
(cd "$pictures" && exec "$game") &
APP_PID=$!
window=$(wait_for_window "Tilorama 15") || fail "no window titled 'Tilorama 15'"
wait_for_plugin "$APP_PID" "$plugin" || fail "the game did not load $(basename "$plugin")"
echo "ok - the game loaded its sound back-end after its window showed"

parecord --raw --format=s16le --rate=22050 --channels=1 --device=@DEFAULT_MONITOR@ \
    --latency-msec=10 "$recording" &
RECORDER=$!
sleep 0.3
ask_for_cues "$window"
kill "$RECORDER"
wait "$RECORDER" 2>/dev/null || true
RECORDER=

# The loudest sample: a cue peaks above a tenth of full scale, silence stays at 0.
peak=$(od -An -v -td2 -w2 "$recording" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
((peak > 3276)) || fail "nothing heard from the game (peak $peak of $(stat -c %s "$recording") bytes)"
echo "ok - the game's cues were heard (peak $peak)"
