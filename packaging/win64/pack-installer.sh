#!/usr/bin/env bash
# Makes the game's per-user Windows installer from the staged files of its
# portable archive (pack-game.sh stages them) and the program's icon file
# (for the Start menu and Settings > Apps), with wixl from Quinarelle.wxs.
# The package's version is the game's with a third field (1.0 is 1.0.0):
# Windows Installer compares three.
# Usage: pack-installer.sh <staged files> <icon.ico> <version> <installer.msi>
set -euo pipefail
stage=$(realpath "$1") icon=$(realpath "$2") version=$3 msi=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)
command -v wixl >/dev/null || { echo "wixl is missing (scripts/setup.sh installs it)" >&2; exit 1; }
fields=$(tr -cd . <<<"$version" | wc -c)
msi_version=$version
[ "$fields" -ge 2 ] || msi_version=$version.0
# wixl takes the files' paths relative to where it runs. It notes what it
# leaves to Windows Installer's defaults on standard error; a real failure
# is its exit status.
# Settings > Apps shows the size of the installed files.
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
# The translated help documents staged, one File each: wixl has no loop, so
# the list is an include written here from what is staged.
include=$(mktemp -d)
trap 'rm -rf "$include"' EXIT
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Include xmlns="http://schemas.microsoft.com/wix/2006/wi">'
    for help in "$stage"/Quinarelle.*.hlp; do
        [ -f "$help" ] || continue
        name=$(basename "$help")
        language=${name#Quinarelle.}
        language=${language%.hlp}
        [[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language's help: $name" >&2; exit 1; }
        echo "  <File Id=\"Help_$language\" Name=\"$name\" Source=\"\$(var.Stage)/$name\"/>"
    done
    echo '</Include>'
} >"$include/HelpTranslations.wxi"
(cd "$stage" && wixl -a x64 -D Version="$msi_version" -D Stage=. -D Icon="$(realpath --relative-to=. "$icon")" \
    -D SizeKb="$size_kb" -I "$include" \
    -o "$msi" "$here/Quinarelle.wxs") 2>"$msi.log" ||
    { cat "$msi.log" >&2; exit 1; }
rm -f "$msi.log"
