#!/usr/bin/env bash
# Runs a test program on the xcb platform of a private Xvfb server, stopped
# afterwards; Xvfb picks a free display number itself. Exits with 77 (skipped) when
# Xvfb is not installed.
#   run-on-xvfb.sh <program> [arguments...]
set -uo pipefail
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed, so $1 cannot run on a real X server"
    exit 77
fi
scratch=$(mktemp -d)
xvfb=
stop() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap stop EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -dpi 96 3>"$scratch/display" \
    2>"$scratch/log" &
xvfb=$!
# The display number arrives once the server accepts connections.
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s $scratch/display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb "$@"
