#!/usr/bin/env bash
# Reads back the resources of the Windows game as Explorer reads them
# (wrestool): the icon group is the artwork generator's icon file with its
# seven sizes, the version details name the product, its version, the
# maker, a description and the copyright, and the manifest asks for no
# elevation, per-monitor DPI awareness, Windows 10 and 11 and UTF-8.
# Usage: check-resources.sh <Quinarelle.exe> <quinarelle.ico> <version>
set -uo pipefail
exe=$1 ico=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v wrestool >/dev/null || fail "wrestool is missing (scripts/setup.sh installs icoutils)"
[ -f "$exe" ] || fail "$exe was not built (scripts/package-win64.sh builds it)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrestool -x -t14 "$exe" >"$work/icon.ico" 2>"$work/err" || fail "no icon: $(cat "$work/err")"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the icon has the sizes $sizes"
# The file Windows rebuilds from the group is the drawn one (padded to whole words).
cmp -s -n "$(stat -c %s "$ico")" "$work/icon.ico" "$ico" || fail "the program's icon is not $ico"

# The version block's strings, one per line: each name (after the binary
# lengths of its entry) is followed by its value.
wrestool -x --raw -t16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr '\0' '\n' |
    grep -a '[[:alnum:]]' >"$work/version.txt"
value_of() {
    awk -v name="$1" 'found {print; exit} substr($0, length($0) - length(name) + 1) == name {found = 1}' \
        "$work/version.txt"
}
while IFS='|' read -r name expected; do
    actual=$(value_of "$name")
    [ "$actual" = "$expected" ] || fail "the version details give $name \"$actual\", not \"$expected\""
done <<EXPECTED
ProductName|Quinarelle
ProductVersion|$version
FileVersion|$version
CompanyName|Oakhollows
FileDescription|Quinarelle, five in a row against the computer
LegalCopyright|Copyright (c) 2026 Oakhollows
OriginalFilename|Quinarelle.exe
EXPECTED

wrestool -x --raw -t24 -n1 "$exe" >"$work/manifest.xml" || fail "no manifest"
for wanted in 'level="asInvoker"' '>PerMonitorV2<' '>true/pm<' '>UTF-8</activeCodePage>' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
    grep -qF "$wanted" "$work/manifest.xml" || fail "the manifest lacks $wanted"
done
echo "Quinarelle.exe: icon in sizes ${sizes% }; version $version of Oakhollows; manifest per-monitor aware, UTF-8, Windows 10 and 11"
