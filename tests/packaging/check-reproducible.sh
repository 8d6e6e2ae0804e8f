#!/usr/bin/env bash
# Builds the Debian packages a second time, from a copy of the same sources
# in another folder, and checks that both builds give the same bytes (the
# time stamps come from debian/changelog, the paths are mapped away).
# Usage: check-reproducible.sh <folder of the first build> <folder for the second>
set -uo pipefail
first=$1 second=$2
here=$(dirname "$0")
"$here/../../scripts/package-deb.sh" "$second" >"$second.log" 2>&1 ||
    { tail -n 40 "$second.log" >&2; echo "FAIL: the second build failed (log: $second.log)" >&2; exit 1; }
failures=0
for deb in "$first"/*.deb; do
    again=$second/$(basename "$deb")
    [ -f "$again" ] || { echo "FAIL: the second build made no $(basename "$deb")" >&2; failures=$((failures + 1)); continue; }
    cmp -s "$deb" "$again" && continue
    failures=$((failures + 1))
    echo "FAIL: $(basename "$deb") differs between the two builds" >&2
    # Which members and files: the listings, then the files' contents.
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") >&2
    work=$(mktemp -d)
    dpkg-deb -R "$deb" "$work/first" && dpkg-deb -R "$again" "$work/second" &&
        diff -rq "$work/first" "$work/second" >&2
    rm -rf "$work"
done
[ "$failures" -eq 0 ] || exit 1
echo "both builds gave the same bytes: $(cd "$first" && ls ./*.deb | tr '\n' ' ')"
