#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program against a private PulseAudio server whose only sink is a null sink
# (mono, at the cues' rate), so what it plays can be recorded from the sink's monitor.
# Skips (77) when the server cannot start, or fails where every test must run
# (fixtures/skiporfail.sh).
#   cueserver.sh <program> [arguments...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/fixtures/skiporfail.sh"
if ! command -v pulseaudio >/dev/null || ! command -v parecord >/dev/null; then
    skip_or_fail "pulseaudio and parecord (packages pulseaudio, pulseaudio-utils) are not installed"
fi
runtime="$(mktemp -d)"
export XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$runtime/pulse/native"
export PULSE_CLIENTCONFIG=/dev/null
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --disable-shm=yes --log-target=file:"$runtime/server.log" \
    -L "module-null-sink sink_name=cues rate=22050 channels=1 norewinds=1" \
    -L "module-native-protocol-unix socket=$runtime/pulse/native auth-anonymous=1" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
    cat "$runtime/server.log" 2>/dev/null
    skip_or_fail "the private PulseAudio server does not start"
fi
"$@"
