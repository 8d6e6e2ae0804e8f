#!/usr/bin/env bash
# Runs an engine test (the protocol table, the random session) against the
# Windows engine under wine.
# Usage: run-under-wine.sh <engine.exe> <wine prefix folder> <test> [test arguments...]
#
# Exit status: the test's; 1 when something this run needs is
# missing; 77 (reported by CTest as skipped) only when wine is installed but
# cannot start here, with wine's own words about why.
set -uo pipefail

exe=$1 prefix=$(realpath -m "$2") engine_test=$3
shift 3

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*" >&2; exit 77; }

[ -f "$exe" ] || fail "the Windows engine $exe was not built: the build needs MinGW-w64" \
    "(x86_64-w64-mingw32-g++-posix; scripts/setup.sh installs it)"
[ -x "$engine_test" ] || fail "the test $engine_test was not built"

. "$(dirname "$0")/../wine/find-wine.sh"
wine=$wine_bin wineserver=$wineserver_bin
[ -n "$wine" ] || fail "wine is not installed (scripts/setup.sh installs wine64)"

# A private prefix in the build folder, no debug chatter, no attempt to
# install Mono or Gecko (which would ask through a window), and no display:
# the engine is a console program, and wine must not depend on an X server
# that CI does not have.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# The first start creates the prefix (wineboot), which takes from a few
# seconds to a minute; it is done here, once, under its own time limit, so
# that the test's per-session limits only ever see a started wine.
# Wine's output goes to files, never through a pipe of ours: the helper
# processes it leaves running (services, explorer) would hold such a pipe
# open, and its reader would wait for them.
mkdir -p "$(dirname "$prefix")"
log=$prefix.log
started=$(date +%s)
if ! timeout 300 "$wine" wineboot --init </dev/null >"$log" 2>&1; then
    [ -n "$wineserver" ] && "$wineserver" -k 2>/dev/null
    skip "wine ($wine) cannot start here: wineboot failed: $(head -c 2000 "$log")"
fi
echo "wine prefix ready in $(( $(date +%s) - started )) s: $WINEPREFIX"

# One wine server for the whole run (each engine start would otherwise
# start and stop its own), stopped with its helpers however the run ends;
# should this script be killed, it still stops a minute after its last use.
if [ -n "$wineserver" ]; then
    "$wineserver" -p60 </dev/null >>"$log" 2>&1
    trap '"$wineserver" -k 2>/dev/null' EXIT
fi

# wine itself must run a Windows program of its own before the engine's
# answers mean anything: a failure there is wine's, not the engine's.
if ! timeout 120 "$wine" cmd.exe /c echo wine-ok </dev/null >"$log" 2>&1 || ! grep -q wine-ok "$log"; then
    skip "wine ($wine) cannot run a Windows program here: $(head -c 2000 "$log")"
fi

started=$(date +%s%N)
QUINARELLE_PBRAIN_EXE=$exe QUINARELLE_PBRAIN_LAUNCHER=$wine QUINARELLE_PBRAIN_LINE_END=CRLF \
    "$engine_test" "$@"
status=$?
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
echo "$(basename "$engine_test")${*:+ $*} under wine: $((elapsed_ms / 1000)).$((elapsed_ms % 1000 / 100)) s"
exit "$status"
