#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb) under a real window manager
# (openbox), with real X input available through xdotool.
# Usage: run-under-openbox.sh program [arguments...]
# Exits with 77 (the test is skipped) when one of the programs is missing.
# QUINARELLE_TEST_DISPLAY picks the display number; otherwise the X server
# takes the first free one.
set -u
for tool in Xvfb openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/test.sh installs xvfb, openbox, xdotool, x11-utils)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${QUINARELLE_TEST_DISPLAY:-}" ]; then
    display=":${QUINARELLE_TEST_DISPLAY#:}"
    # A server of an earlier run on that display may still be going away.
    for _ in $(seq 50); do [ -e "/tmp/.X${display#:}-lock" ] || break; sleep 0.1; done
    Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
else
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n1 "$work/display")"
fi
export DISPLAY=$display
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
if ! xprop -root >/dev/null 2>&1; then
    echo "The X server did not start:"; cat "$work/xvfb.log"; exit 1
fi

# The manager is up once it has announced itself on the root window. On a
# loaded machine openbox once could not open a display that had just
# answered, so a manager that ends before announcing itself gets a second
# start.
for attempt in 1 2; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=($openbox_pid)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
        kill -0 "$openbox_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "openbox did not start (attempt $attempt):"; cat "$work/openbox.log"
    echo "the X server: $(xprop -root >/dev/null 2>&1 && echo answers || echo does not answer)"
    cat "$work/xvfb.log"
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
