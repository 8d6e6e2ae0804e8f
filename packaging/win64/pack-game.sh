#!/usr/bin/env bash
# Packs the game's Windows downloads from its cross build (made by
# scripts/package-win64.sh), into <out dir>:
#   Quinarelle-<version>-win64.zip         the portable game: the stripped
#       Quinarelle.exe, its help documents (English and one per language
#       it speaks), the player's readme, the licence,
#       the third-party notices with the texts of the LGPL and GPL;
#   Quinarelle-<version>-win64.msi         the same files as a per-user
#       installer (pack-installer.sh);
#   Quinarelle-<version>-win64-relink.zip  the relink kit: the game's own
#       object files and the command that links them with Qt, so that the
#       game can be linked again with a modified Qt, as the LGPL asks of a
#       program that carries Qt statically. A player never needs it, so it
#       is a download of its own.
# Text files get Windows line ends.
# Usage: pack-game.sh <game build folder> <Qt prefix> <version> <out dir>
set -euo pipefail
game=$(realpath "$1") qt=$(realpath "$2") version=$3 out=$(realpath -m "$4")
zip=$out/Quinarelle-$version-win64.zip
relink_zip=$out/Quinarelle-$version-win64-relink.zip
msi=$out/Quinarelle-$version-win64.msi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
notices=$qt/share/quinarelle

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$game/bin/Quinarelle.exe" ] || fail "$game/bin/Quinarelle.exe was not built"
for file in QT-THIRD-PARTY-NOTICES.txt LGPL-3.0-only.txt GPL-3.0-only.txt configure-flags.txt qt-version.txt; do
    [ -f "$notices/$file" ] || fail "the Qt build $qt lacks $file (scripts/build-qt-win64.sh writes it)"
done

stage=$game/zip
kit=$game/relink
rm -rf "$stage" "$kit" "$zip" "$relink_zip" "$msi"
mkdir -p "$stage/LICENSES" "$kit/objects" "$kit/LICENSES" "$out"

crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }
fill() { # <template> <output>: the @NAME@ fields of the templates
    sed -e "s|@VERSION@|$version|g" \
        -e "s|@QT_VERSION@|$(cut -d+ -f1 "$notices/qt-version.txt")|g" \
        -e "s|@QT_DEBIAN_VERSION@|$(cat "$notices/qt-version.txt")|g" \
        -e "s|@GCC_VERSION@|$(x86_64-w64-mingw32-g++-posix -dumpfullversion)|g" "$1" >"$2.lf"
    crlf "$2.lf" "$2"
    rm "$2.lf"
}

x86_64-w64-mingw32-strip -o "$stage/Quinarelle.exe" "$game/bin/Quinarelle.exe"
cp "$root/help/Quinarelle.hlp" "$stage/Quinarelle.hlp"
# The help in each language the game speaks, opened in the language Windows
# shows (the English one otherwise); the installer takes whatever is here.
cp "$root"/help/Quinarelle.*.hlp "$stage/"
fill "$here/GAME-README.txt.in" "$stage/README.txt"
crlf "$root/LICENSE" "$stage/LICENSE.txt"
{
    cat "$here/GAME-THIRD-PARTY-NOTICES.txt.in"
    for font_notice in "$root"/packaging/notices/*.txt; do
        [ -f "$font_notice" ] && { cat "$font_notice"; echo; }
    done
    echo "Third-party code inside Qt"
    echo "--------------------------"
    echo
    cat "$notices/QT-THIRD-PARTY-NOTICES.txt"
} >"$stage/notices.in"
fill "$stage/notices.in" "$stage/THIRD-PARTY-NOTICES.txt"
rm "$stage/notices.in"
crlf "$notices/LGPL-3.0-only.txt" "$stage/LICENSES/LGPL-3.0.txt"
crlf "$notices/GPL-3.0-only.txt" "$stage/LICENSES/GPL-3.0.txt"
cp "$stage/LICENSES/"*.txt "$kit/LICENSES/"

# The relink kit: the link command as the build ran it, with every input of
# the game's own copied into the kit and Qt's named through $QT.
link=$(ninja -C "$game" -t commands bin/Quinarelle.exe | tail -n1)
link=${link#: && }
link=${link% && :}
read -r -a words <<<"$link"
command=()
for word in "${words[@]}"; do
    case $word in
        -Wl,--out-implib,*|-Wl,--major-image-version,*|-Wl,--minor-image-version,*) continue ;;
        "$qt"/*) command+=("\"\$QT\"${word#"$qt"}") ;;
        */ccache|ccache) continue ;;
        -o) command+=(-o) ;;
        bin/Quinarelle.exe) command+=(Quinarelle.exe) ;;
        *)
            file=$word
            [[ $file == /* ]] || file=$game/$word
            if [[ $word != -* && -f $file && ( $file == "$game"/* ) ]]; then
                relative=${file#"$game"/}
                mkdir -p "$kit/objects/$(dirname "$relative")"
                cp "$file" "$kit/objects/$relative"
                command+=("objects/$relative")
            else
                command+=("$word")
            fi ;;
    esac
done
{
    echo '#!/bin/sh'
    echo '# Links Quinarelle.exe again from the objects in this folder and a static'
    echo '# Qt for Windows installed at $QT (see RELINK.txt). Run it in this folder.'
    echo 'set -e'
    echo ': "${QT:?set QT to the folder your static Qt for Windows is installed in}"'
    printf '%s \\\n' "${command[@]:0:${#command[@]}-1}"
    printf '%s\n' "${command[-1]}"
} >"$kit/relink.sh"
chmod +x "$kit/relink.sh"
{
    cat "$here/RELINK.txt.in"
    sed 's/^/    /' "$notices/configure-flags.txt"
} >"$kit/RELINK.in"
fill "$kit/RELINK.in" "$kit/RELINK.txt"
rm "$kit/RELINK.in"

(cd "$stage" && cmake -E tar cf "$zip" --format=zip -- *)
(cd "$kit" && cmake -E tar cf "$relink_zip" --format=zip -- *)
"$here/pack-installer.sh" "$stage" "$game/resources/art/icons/quinarelle.ico" "$version" "$msi"
for made in "$zip" "$relink_zip" "$msi"; do
    echo "$made: $(stat -c %s "$made") bytes"
done
