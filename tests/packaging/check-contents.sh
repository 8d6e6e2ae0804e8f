#!/usr/bin/env bash
# Checks the Debian package's fields and file list: the programs in
# /usr/games, stripped, the game's folder with its help, the manual pages,
# the copyright file with the project's licence and the changelog.
# Usage: check-contents.sh <package.deb> <version> <source folder>
set -uo pipefail
deb=$1 version=$2 sources=$3
license=$sources/LICENSE
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -f "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = quinarelle ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
# Those the programs link (from dpkg-shlibdeps), and what the game loads
# without linking it: the X platform plugin. The game carries the typeface
# of its texts, so it needs no font package (message boxes take the
# system's default font, which fontconfig itself brings).
depends=$(field Depends)
depended=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxext6 \
               qt6-qpa-plugins; do
    grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
grep -q '^fonts-' <<<"$depended" && fail "Depends names a font package: $depends"

# Every file and link, with its owner.
expected=(
    "usr/games/pbrain-quinarelle"
    "usr/games/quinarelle -> ../lib/games/quinarelle/quinarelle"
    "usr/lib/games/quinarelle/Quinarelle.hlp"
    "usr/lib/games/quinarelle/quinarelle"
    "usr/share/applications/quinarelle.desktop"
    "usr/share/doc/quinarelle/changelog.gz"
    "usr/share/doc/quinarelle/copyright"
    "usr/share/lintian/overrides/quinarelle"
    "usr/share/man/man6/pbrain-quinarelle.6.gz"
    "usr/share/man/man6/quinarelle.6.gz"
    "usr/share/metainfo/example.oakhollows.Quinarelle.metainfo.xml"
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/quinarelle.png")
done
# The help and the manual page in each language the game carries, beside
# the English ones.
for language in de fr es it pt_BR nl pl cs ru uk; do
    expected+=("usr/lib/games/quinarelle/Quinarelle.$language.hlp")
    expected+=("usr/share/man/$language/man6/quinarelle.6.gz")
done
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 !~ /^d/ { sub(/^[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +\.\//, ""); print }' <<<"$listing" | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    fail "the file list differs from the expected one (< expected, > in the package):"
    diff <(echo "$wanted") <(echo "$actual") >&2
fi
owners=$(awk '{ print $2 }' <<<"$listing" | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root/root: $owners"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for program in usr/lib/games/quinarelle/quinarelle usr/games/pbrain-quinarelle; do
    description=$(file -b "$root/$program")
    grep -q ', stripped' <<<"$description" || fail "$program is not stripped: $description"
    readelf -S "$root/$program" | grep -Eq '\.(debug_|comment)' \
        && fail "$program keeps debugging or comment sections"
done

doc=$root/usr/share/doc/quinarelle
first=$(zcat "$doc/changelog.gz" | head -n1)
[[ "$first" == "quinarelle ($version) "* ]] || fail "the changelog's latest entry is not $version: $first"
# A stand-alone licence paragraph's text, as the file's own lines.
licence_text() { # <licence name>
    awk -v name="$1" 'BEGIN { RS = "" } index($0, "License: " name "\n") == 1 { sub(/^[^\n]*\n/, ""); print; exit }' \
        "$doc/copyright" |
        sed -e 's/^ //' -e 's/^\.$//'
}
# The licence of a file of the source package: that of the last Files
# paragraph with a pattern that matches it, as the format reads them.
licence_of() { # <file>
    local pattern licence found=""
    while IFS=$'\t' read -r pattern licence; do
        # shellcheck disable=SC2053 # the pattern is a glob
        [[ $1 == $pattern ]] && found=$licence
    done < <(awk 'BEGIN { RS = "" }
        { n = split($0, lines, "\n"); files = ""; licence = ""
          for (i = 1; i <= n; i++) {
              line = lines[i]
              if (line ~ /^[^ ]/) { field = line; sub(/:.*/, "", field); sub(/^[^:]*:[ ]*/, "", line) }
              if (field == "Files") files = files " " line
              if (field == "License" && licence == "") licence = line
          }
          m = split(files, patterns, " ")
          for (j = 1; j <= m; j++) print patterns[j] "\t" licence }' "$doc/copyright")
    echo "$found"
}
[ "$(licence_text Oakhollows-proprietary)" = "$(tail -n +3 "$license")" ] ||
    fail "the copyright file's licence is not LICENSE's"
# The carried typeface's notice: the paragraph of its notice file and the
# whole of its licence.
[ "$(licence_of packaging/notices/LiberationSans-OFL.txt)" = OFL-1.1 ] ||
    fail "the copyright file gives the font notice no OFL-1.1 paragraph"
[ "$(licence_text OFL-1.1)" = "$(sed -n '/^This Font Software is licensed/,$p' "$sources/packaging/notices/LiberationSans-OFL.txt")" ] ||
    fail "the copyright file's OFL-1.1 text is not the font notice's"
# The AppStream metadata's own licence is the one its paragraph gives.
metadata_licence=$(sed -n 's:.*<metadata_license>\(.*\)</metadata_license>.*:\1:p' \
                       "$root/usr/share/metainfo/example.oakhollows.Quinarelle.metainfo.xml")
[ -n "$metadata_licence" ] && [ "$(licence_of packaging/example.oakhollows.Quinarelle.metainfo.xml)" = "$metadata_licence" ] ||
    fail "the metainfo says $metadata_licence, its copyright paragraph $(licence_of packaging/example.oakhollows.Quinarelle.metainfo.xml)"
head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"

# The debugging information of both programs, by their build IDs, in the
# -dbgsym package beside this one.
dbgsym=$(dirname "$deb")/quinarelle-dbgsym_${version}_amd64.deb
if [ -f "$dbgsym" ]; then
    debug_files=$(dpkg-deb -c "$dbgsym")
    for program in usr/lib/games/quinarelle/quinarelle usr/games/pbrain-quinarelle; do
        id=$(readelf -n "$root/$program" | sed -n 's/^ *Build ID: //p')
        grep -qF "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug_files" ||
            fail "the -dbgsym package has no debugging information for $program (build ID '$id')"
    done
else
    fail "no -dbgsym package beside the package"
fi

# The help document is the one the game opens beside its real file.
real=$(readlink -f "$root/usr/games/quinarelle")
[ "$real" = "$root/usr/lib/games/quinarelle/quinarelle" ] || fail "usr/games/quinarelle leads to $real"

[ "$failures" -eq 0 ] || exit 1
echo "package contents as expected"
