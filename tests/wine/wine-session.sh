# Sourced by the tests that run the Windows game and its tests under wine:
# a private X server (Xvfb) and a private wine prefix, started once per test
# and stopped with it. Nothing here skips: a wine that cannot start fails the
# test, with wine's own words.
#   start_x_server <work folder>       DISPLAY on a new Xvfb
#   start_window_manager <work folder> openbox on that server
#   start_wine <prefix folder>         WINEPREFIX ready, its server kept up
#   to_windows_path <path>             the path as wine's programs see it
#   keep_shots <work folder>           its screenshots into $QUINARELLE_WINE_SHOTS, when set
#   cleanup_session                    stops what was started (trapped on EXIT)

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "${BASH_SOURCE[0]}")/find-wine.sh"

session_pids=()
cleanup_session() {
    local pid
    # Only a server this test started: its prefix is set by start_wine.
    [ -n "$wineserver_bin" ] && [ -n "${WINEPREFIX:-}" ] && "$wineserver_bin" -k 2>/dev/null
    for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup_session EXIT

# The screenshots are kept for a person to look at when asked for, failed
# or not.
keep_shots() {
    [ -n "${QUINARELLE_WINE_SHOTS:-}" ] && mkdir -p "$QUINARELLE_WINE_SHOTS" &&
        cp "$1"/*.png "$QUINARELLE_WINE_SHOTS"/ 2>/dev/null
    return 0
}

start_x_server() {
    local work=$1
    command -v Xvfb >/dev/null || fail "Xvfb is missing (scripts/setup.sh installs xvfb)"
    # A white desktop (-wr), told apart from black, undrawn windows.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -wr -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    session_pids+=($!)
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}

# A real window manager: minimizing, and bringing a window to the front,
# are its work under X.
start_window_manager() {
    local work=$1 _
    command -v openbox >/dev/null || fail "openbox is missing (scripts/setup.sh installs it)"
    local attempt pid
    # A second start when the first ends before announcing itself, as
    # tests/desktop/run-under-openbox.sh does.
    for attempt in 1 2; do
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        pid=$!
        session_pids+=($pid)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        echo "openbox did not start (attempt $attempt): $(cat "$work/openbox.log")" >&2
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

start_wine() {
    local prefix
    prefix=$(realpath -m "$1")
    [ -n "$wine_bin" ] || fail "wine is not installed (scripts/setup.sh installs wine64)"
    # No debug chatter, and no offer to install Mono or Gecko (a window that
    # would wait for an answer).
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$(dirname "$prefix")"
    # The first start creates the prefix: from seconds to a minute. Wine's
    # output goes to files: its helper processes would hold a pipe open.
    if ! timeout 300 "$wine_bin" wineboot --init </dev/null >"$prefix.log" 2>&1; then
        fail "wine ($wine_bin) cannot start here: wineboot failed: $(head -c 2000 "$prefix.log")"
    fi
    # One server for the whole test, stopped by cleanup_session.
    [ -n "$wineserver_bin" ] && "$wineserver_bin" -p60 </dev/null >>"$prefix.log" 2>&1
    return 0
}

to_windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}
