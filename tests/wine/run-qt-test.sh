#!/usr/bin/env bash
# Runs one of the cross-built Qt Test programs under wine, on a private X
# server and wine prefix, and prints its results. A Qt Test program under
# wine prints nothing to a pipe, so it writes its results to a file.
# Usage: run-qt-test.sh <test.exe> <wine prefix folder> [test function...]
set -uo pipefail
exe=$1 prefix=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-session.sh"

[ -f "$exe" ] || fail "$exe was not built (scripts/package-win64.sh builds it)"
work=$(mktemp -d)
trap 'cleanup_session; rm -rf "$work"' EXIT
start_x_server "$work"
start_wine "$prefix"

timeout 600 "$wine_bin" "$exe" -o "$(to_windows_path "$work/results.txt"),txt" "$@" \
    </dev/null >"$work/output.log" 2>&1
status=$?
[ -s "$work/results.txt" ] || fail "$(basename "$exe") wrote no results (status $status): $(head -c 3000 "$work/output.log")"
tr -d '\r' <"$work/results.txt"
exit "$status"
