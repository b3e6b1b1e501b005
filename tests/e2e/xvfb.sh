# Sourced by the end-to-end tests: starts a private Xvfb display and stops it, and
# whatever the test started, when the test ends.

require() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
}

start_xvfb() {
    require Xvfb xdpyinfo
    # Xvfb picks a free display itself and reports it, so tests running side by side
    # never race for one.
    local report
    report=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >"$report" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        if [[ -s "$report" ]]; then
            export DISPLAY=":$(head -n1 "$report")"
            rm -f "$report"
            xdpyinfo >/dev/null 2>&1 && return 0
            break
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$report"
    echo "could not start Xvfb" >&2
    exit 1
}

cleanup() {
    [[ -n "${APP_PID:-}" ]] && kill "$APP_PID" 2>/dev/null || true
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
