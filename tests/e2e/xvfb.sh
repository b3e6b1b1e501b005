# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: starts a private Xvfb display and stops it, and
# whatever the test started, when the test ends. A tool or a server the test needs
# and cannot have skips it, or fails it where every test must run (skiporfail.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../fixtures/skiporfail.sh"

# The program's untranslated texts, whatever the machine's language; a test of the
# languages sets its own.
export LC_ALL=C.UTF-8
unset LANGUAGE

require() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip_or_fail "missing tool: $tool"
    done
}

# For the tests that read the program over AT-SPI: the accessibility bus and Python's
# bindings to it, a Qt that always serves the bus, and no bytecode cache written into
# the sources when the readers import atspitools.py.
require_atspi() {
    require dbus-run-session
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || skip_or_fail "missing: at-spi2-core"
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
        skip_or_fail "missing: gir1.2-atspi-2.0"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export PYTHONDONTWRITEBYTECODE=1
}

# start_xvfb [dpi]: a screen of 1280 x 1024 pixels at dpi (96 unless told), which is
# also the desktop's font resolution (Xft.dpi) that Qt scales by.
start_xvfb() {
    require Xvfb xdpyinfo
    local dpi="${1:-96}"
    # Xvfb picks a free display itself and reports it, so tests running side by side
    # never race for one. Without -noreset, the server would forget Xft.dpi when xrdb,
    # its only client then, disconnects.
    local report
    report=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset -dpi "$dpi" >"$report" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [[ -s "$report" ]]; then
            export DISPLAY=":$(head -n1 "$report")"
            rm -f "$report"
            if xdpyinfo >/dev/null 2>&1; then
                [[ "$dpi" == 96 ]] && return 0
                require xrdb
                echo "Xft.dpi: $dpi" | xrdb -nocpp -merge && return 0
            fi
            break
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$report"
    skip_or_fail "could not start Xvfb"
}

# Starts Openbox on the display and waits until it manages the screen; it is
# stopped with the server.
start_openbox() {
    require openbox xprop
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

cleanup() {
    [[ -n "${APP_PID:-}" ]] && kill "$APP_PID" 2>/dev/null || true
    [[ -n "${WM_PID:-}" ]] && kill "$WM_PID" 2>/dev/null || true
    [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

# Prints the id of the first window whose title is exactly $1, waiting up to 10 s.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Stops the server start_xvfb started, and the program if one still runs, so a test
# can start another at a different resolution.
stop_xvfb() {
    [[ -n "${APP_PID:-}" ]] && { kill "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null || true; }
    APP_PID=
    [[ -n "${XVFB_PID:-}" ]] && { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; }
    XVFB_PID=
    return 0
}

# Prints the colour of pixel x,y of window $1 as "r,g,b" (0..255).
pixel_colour() {
    require import
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null \
        | sed -nE 's/^0,0: \(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
