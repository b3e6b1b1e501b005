#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, run as a process: --help and --version answer without
# a display, an unknown option gives the usage and exit code 2 (Qt's own options are
# taken), and no display gives one line and exit code 1 rather than an abort.
#   commandline.sh <quadrelle binary> <version>
set -uo pipefail
binary="$1"
version="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0

# run NAME ARGS...: runs the program with no display at all, into $scratch/NAME.*
run() {
    local name="$1"
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        >"$scratch/$name.out" 2>"$scratch/$name.err" </dev/null
    echo $? >"$scratch/$name.code"
}

# expect NAME CODE STREAM PATTERN: the exit code, and an extended regular expression
# that a line of standard output (out) or standard error (err) matches.
expect() {
    local code
    code="$(cat "$scratch/$1.code")"
    if [[ "$code" != "$2" ]]; then
        echo "FAIL: $1: exit code $code, not $2; stderr: $(cat "$scratch/$1.err")"
        status=1
    elif ! grep -Eq -- "$4" "$scratch/$1.$3"; then
        echo "FAIL: $1: no line matching '$4' on std$3: $(cat "$scratch/$1.$3")"
        status=1
    else
        echo "ok - $1"
    fi
}

# nothing NAME STREAM: the stream stayed empty.
nothing() {
    if [[ -s "$scratch/$1.$2" ]]; then
        echo "FAIL: $1 wrote to std$2: $(cat "$scratch/$1.$2")"
        status=1
    fi
}

for option in --help -h; do
    run "help$option" "$binary" "$option"
    expect "help$option" 0 out '^Usage: quadrelle \[-h \| --help\] \[-v \| --version\]$'
    nothing "help$option" err
done
for option in --version -v; do
    run "version$option" "$binary" "$option"
    expect "version$option" 0 out "^quadrelle $version\$"
    nothing "version$option" err
done
# The first of the two answers.
run "version-then-help" "$binary" --version --help
expect "version-then-help" 0 out "^quadrelle $version\$"

# Qt's -platform option is taken by Qt; what is left is refused.
run unknown "$binary" -platform offscreen --bogus
expect unknown 2 err "^quadrelle: unknown option '--bogus'\$"
expect unknown 2 err '^Usage: quadrelle '
nothing unknown out
run stray "$binary" -platform offscreen picture.LST
expect stray 2 err "^quadrelle: unexpected argument 'picture.LST'\$"

# No display: one line that says so, not Qt's account and an abort.
run nodisplay "$binary"
expect nodisplay 1 err '^quadrelle: cannot open a display \(DISPLAY unset, WAYLAND_DISPLAY unset\)$'
lines="$(wc -l <"$scratch/nodisplay.err")"
[[ "$lines" -eq 1 ]] || { echo "FAIL: no display: $lines lines on stderr"; status=1; }
run deaddisplay DISPLAY=:65000 "$binary"
expect deaddisplay 1 err '^quadrelle: cannot open a display \(DISPLAY ":65000", WAYLAND_DISPLAY unset\)$'
exit $status
