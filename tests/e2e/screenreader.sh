#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a short game by keys with Orca, Debian's screen reader, and checks what Orca
# spoke. Everything is private to the test: an Xvfb display with Openbox, a session
# bus with the accessibility bus, speech-dispatcher speaking through espeak-ng into
# the null sink of the PulseAudio server that cueserver.sh started (without a sound
# server Orca hangs inside speech-dispatcher), and a home folder for Orca's settings.
# Orca writes what it speaks into its debug log, which orca_game.py reads.
# Skipped (77) when Orca, speech-dispatcher or another tool is missing, or another
# Orca runs; where every test must run, that fails instead (fixtures/skiporfail.sh).
#   cueserver.sh screenreader.sh <quadrelle binary> <default picture set folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/xvfb.sh"
require_atspi
require openbox xdotool pgrep
if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null; then
    skip_or_fail "orca and speech-dispatcher (packages orca, speech-dispatcher) are not installed"
fi
# Orca refuses to start beside another Orca of the same user (a desktop's, or this test
# run elsewhere at the same time); it is never replaced.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    skip_or_fail "another Orca runs for this user, and Orca starts only once"
fi
binary="$1"
pictures="$2"

work="$(mktemp -d)"
trap 'cleanup; [[ -n "${QUADRELLE_KEEP_LOGS:-}" ]] || rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" "$work/speechd/modules"
# speech-dispatcher's own configuration: espeak-ng only, into PulseAudio
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/speechd/modules/"
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF

# Orca runs this file at start-up: its debug log is written line by line, so the test
# reads each spoken line as soon as it is spoken
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<PY
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

start_xvfb
status=0
timeout 150 dbus-run-session -- bash -c '
    set -euo pipefail
    work="$1" binary="$2" pictures="$3" driver="$4"
    pids=()
    # everything started here ends with the test: the game and Orca first, while
    # speech-dispatcher still answers Orca on its way out
    alive() {
        for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
        return 1
    }
    stop() {
        kill "${pids[@]:3}" 2>/dev/null || true
        for _ in $(seq 50); do alive "${pids[@]:3}" && sleep 0.1 || break; done
        kill "${pids[@]}" 2>/dev/null || true
        for _ in $(seq 50); do alive "${pids[@]}" && sleep 0.1 || break; done
        kill -9 "${pids[@]}" 2>/dev/null || true
        wait 2>/dev/null || true
    }
    trap stop EXIT
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    pids+=($!)
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    pids+=($!)
    speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >/dev/null 2>&1 &
    pids+=($!)
    orca --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
    pids+=($!)
    (cd "$pictures" && exec "$binary") 2>"$work/game.err" &
    pids+=($!)
    /usr/bin/python3 "$driver" "Quadrelle 15 Puzzle" "Tilorama 15" "$work/orca.log"
' screenreader "$work" "$binary" "$pictures" "$here/orca_game.py" || status=$?
if ((status == 0)) && grep -q . "$work/game.err"; then
    echo "FAIL: the game wrote to stderr under the screen reader:"
    cat "$work/game.err"
    status=1
fi
if ((status != 0)) && { ((status != 77)) || everything_required; }; then
    echo "--- the game's stderr"
    cat "$work/game.err" 2>/dev/null || true
    echo "--- what Orca spoke"
    sed -n "s/.*SPEECH OUTPUT: //p" "$work/orca.log" 2>/dev/null | tail -n 60 || true
fi
# orca_game.py ends with 77 when Orca never starts
((status == 77)) && skip_or_fail "Orca did not start"
exit "$status"
