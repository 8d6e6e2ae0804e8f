#!/usr/bin/env bash
# Checks the game's Windows archives as a player and a relinker unpack them:
# the game's archive holds exactly the files its readme lists, text with
# Windows line ends, the help document and the licence as the repository
# has them, the LGPL named in the notices with the relink kit's archive;
# the relink kit is an archive of its own that really links: its command,
# run against the cached Qt, gives a program of the same size as the one
# shipped.
# Usage: check-archive.sh <Quinarelle-<version>-win64.zip> <source folder>
set -uo pipefail
zip=$(realpath -m "$1") source=$(realpath "$2")
relink_zip=${zip%.zip}-relink.zip
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$zip" ] || fail "no archive $zip (scripts/package-win64.sh makes it)"
[ -f "$relink_zip" ] || fail "no relink kit $relink_zip (scripts/package-win64.sh makes it)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/relink"
(cd "$work/game" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
(cd "$work/relink" && cmake -E tar xf "$relink_zip") || fail "cannot unpack $relink_zip"

files() { (cd "$1" && find . -type f ! -path './objects/*' | sed 's|^\./||' | sort | tr '\n' ' '); }
listed=$(files "$work/game")
# The help in English and in every language the repository has one for.
helps=$(cd "$source/help" && ls Quinarelle.*.hlp | sort | tr '\n' ' ')
[ -n "$helps" ] || fail "no translated help in $source/help"
expected=$(printf '%s\n' LICENSE.txt LICENSES/GPL-3.0.txt LICENSES/LGPL-3.0.txt Quinarelle.exe Quinarelle.hlp \
    $helps README.txt THIRD-PARTY-NOTICES.txt | sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the archive holds: $listed; expected: $expected"
# Every file the readme's list names is there, and no other.
named=$(tr -d '\r' <"$work/game/README.txt" | sed -n '/^Files$/,/^Playing$/p' |
    sed -n 's/^\([A-Za-z][A-Za-z0-9._-]*\(\\\)\{0,1\}\) .*/\1/p' | sort | tr '\n' ' ')
[ "$named" = "$(printf '%s\n' $expected | sed 's|^LICENSES/.*|LICENSES\\|' | sort -u | tr '\n' ' ')" ] ||
    fail "the readme lists: $named"
kit=$(files "$work/relink")
[ "$kit" = "LICENSES/GPL-3.0.txt LICENSES/LGPL-3.0.txt RELINK.txt relink.sh " ] || fail "the relink kit holds: $kit"
[ -n "$(find "$work/relink/objects" -name '*.obj' -print -quit)" ] || fail "the relink kit has no object files"

for text in game/README.txt game/LICENSE.txt game/THIRD-PARTY-NOTICES.txt game/LICENSES/LGPL-3.0.txt \
    relink/RELINK.txt relink/LICENSES/LGPL-3.0.txt; do
    lines=$(wc -l <"$work/$text")
    crlf=$(grep -c $'\r$' "$work/$text")
    [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "$text has $crlf CR LF line ends in $lines lines"
done
tr -d '\r' <"$work/game/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not the repository's LICENSE"
for help in Quinarelle.hlp $helps; do
    cmp -s "$work/game/$help" "$source/help/$help" || fail "$help is not the repository's help document"
done
notices=$work/game/THIRD-PARTY-NOTICES.txt
grep -q "GNU Lesser General Public License version 3" "$notices" || fail "the notices do not name Qt's licence"
grep -qF "$(basename "$relink_zip")" "$notices" || fail "the notices do not name the relink kit's archive"
grep -qF "$(basename "$relink_zip")" "$work/game/README.txt" || fail "the readme does not name the relink kit's archive"
grep -q "HarfBuzz" "$notices" || fail "the notices lack the code inside Qt"
grep -q "@[A-Z_]*@" "$work/game/README.txt" "$notices" "$work/relink/RELINK.txt" &&
    fail "a template field was left unfilled"
for notice in "$source"/packaging/notices/*.txt; do
    [ -f "$notice" ] || continue
    grep -qF "$(head -n1 "$notice")" "$notices" || fail "the notices lack $(basename "$notice")"
done

qt=$("$source/scripts/build-qt-win64.sh" --print-prefix)
[ -f "$qt/.complete" ] || fail "no cached Qt for Windows at $qt"
(cd "$work/relink" && QT=$qt sh relink.sh >"$work/relink.log" 2>&1) ||
    fail "the relink kit does not link: $(tail -c 3000 "$work/relink.log")"
x86_64-w64-mingw32-strip "$work/relink/Quinarelle.exe" || fail "the relinked program is no Windows program"
shipped=$(stat -c %s "$work/game/Quinarelle.exe") relinked=$(stat -c %s "$work/relink/Quinarelle.exe")
[ "$shipped" = "$relinked" ] || fail "relinked, the game is $relinked bytes, shipped $shipped"
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes; $(basename "$relink_zip"): $(stat -c %s "$relink_zip") bytes;" \
     "Quinarelle.exe $shipped bytes, relinked to the same size"
