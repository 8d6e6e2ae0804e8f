#!/usr/bin/env bash
# Checks the game's Windows archive as a player unpacks it: exactly the files
# the readme lists, text with Windows line ends, the help document and the
# licence as the repository has them, the LGPL named in the notices, and a
# relink kit that really links: its command, run against the cached Qt,
# gives a program of the same size as the one shipped.
# Usage: check-archive.sh <Quinarelle-<version>-win64.zip> <source folder>
set -uo pipefail
zip=$1 source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$zip" ] || fail "no archive $zip (scripts/package-win64.sh makes it)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"

listed=$(cd "$work" && find . -type f ! -path './relink/objects/*' | sed 's|^\./||' | sort | tr '\n' ' ')
expected="LICENSE.txt LICENSES/GPL-3.0.txt LICENSES/LGPL-3.0.txt Quinarelle.exe Quinarelle.hlp README.txt \
THIRD-PARTY-NOTICES.txt relink/RELINK.txt relink/relink.sh "
[ "$listed" = "$expected" ] || fail "the archive holds: $listed; expected: $expected"
[ -n "$(find "$work/relink/objects" -name '*.obj' -print -quit)" ] || fail "the relink kit has no object files"

for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt LICENSES/LGPL-3.0.txt relink/RELINK.txt; do
    lines=$(wc -l <"$work/$text")
    crlf=$(grep -c $'\r$' "$work/$text")
    [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text has $crlf CR LF line ends in $lines lines"
done
tr -d '\r' <"$work/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not the repository's LICENSE"
cmp -s "$work/Quinarelle.hlp" "$source/help/Quinarelle.hlp" || fail "Quinarelle.hlp is not the help document"
grep -q "GNU Lesser General Public License version 3" "$work/THIRD-PARTY-NOTICES.txt" ||
    fail "the notices do not name Qt's licence"
grep -q "HarfBuzz" "$work/THIRD-PARTY-NOTICES.txt" || fail "the notices lack the code inside Qt"
grep -q "@[A-Z_]*@" "$work/README.txt" "$work/THIRD-PARTY-NOTICES.txt" "$work/relink/RELINK.txt" &&
    fail "a template field was left unfilled"
for notice in "$source"/packaging/notices/*.txt; do
    [ -f "$notice" ] || continue
    grep -qF "$(head -n1 "$notice")" "$work/THIRD-PARTY-NOTICES.txt" ||
        fail "the notices lack $(basename "$notice")"
done

qt=$("$source/scripts/build-qt-win64.sh" --print-prefix)
[ -f "$qt/.complete" ] || fail "no cached Qt for Windows at $qt"
(cd "$work/relink" && QT=$qt sh relink.sh >"$work/relink.log" 2>&1) ||
    fail "the relink kit does not link: $(tail -c 3000 "$work/relink.log")"
x86_64-w64-mingw32-strip "$work/relink/Quinarelle.exe" || fail "the relinked program is no Windows program"
shipped=$(stat -c %s "$work/Quinarelle.exe") relinked=$(stat -c %s "$work/relink/Quinarelle.exe")
[ "$shipped" = "$relinked" ] || fail "relinked, the game is $relinked bytes, shipped $shipped"
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes; Quinarelle.exe $shipped bytes, relinked to the same size"
