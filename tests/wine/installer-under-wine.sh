#!/usr/bin/env bash
# The game's installer under wine, in a fresh prefix, as a player uses it:
#  1. An older package (the same files, version 0.9) installs for the user
#     alone: its files under %LOCALAPPDATA%\Programs\Quinarelle, a Start
#     menu shortcut, an uninstall entry.
#  2. This package upgrades it: one uninstall entry (this version, the
#     publisher, the icon), one shortcut, the files of this package.
#  3. The shortcut's target starts the game; a run (a move, the help, the
#     exit) writes no file but the help copy README.txt names. The run is
#     a German user's: the help it opens is the German document installed
#     beside the game, and the question before exiting is German.
#  4. Uninstalling leaves no installed file, no shortcut and no uninstall
#     entry, and keeps the game's settings key.
# What the closing checks see is printed: the uninstall entry, and the
# user's files after uninstalling.
# Usage: installer-under-wine.sh <game build folder> <version> <wine prefix>
set -uo pipefail
game=$(realpath -m "$1") version=$2 prefix=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
. "$here/wine-session.sh"

msi=$(dirname "$game")/Quinarelle-$version-win64.msi
stage=$game/zip
icon=$game/resources/art/icons/quinarelle.ico
[ -f "$msi" ] || fail "no installer $msi (scripts/package-win64.sh makes it)"
[ -d "$stage" ] || fail "no staged files in $stage (packaging/win64/pack-game.sh stages them)"
command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup.sh installs it)"

work=$(mktemp -d)
trap 'cleanup_session; rm -rf "$work"' EXIT
# A fresh prefix: nothing of an earlier run is taken for this one's.
rm -rf "$prefix" "$prefix.log"
start_x_server "$work"
start_window_manager "$work"
start_wine "$prefix"

reg() { timeout 60 "$wine_bin" reg "$@" </dev/null 2>/dev/null | tr -d '\r'; }
msiexec() { timeout 300 "$wine_bin" msiexec "$@" /qn </dev/null >>"$work/msiexec.log" 2>&1; }
windows_folder() { "$wine_bin" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
user_folder() { realpath -m "$("$wine_bin" winepath -u "$(windows_folder "$1")" 2>/dev/null)"; }
local_app_data=$(user_folder LOCALAPPDATA)
app_data=$(user_folder APPDATA)
windows_shortcut="$(windows_folder APPDATA)\Microsoft\Windows\Start Menu\Programs\Quinarelle.lnk"
installed=$local_app_data/Programs/Quinarelle
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Quinarelle.lnk"
[ -d "$local_app_data" ] && [ -d "$app_data" ] || fail "no user folders in the prefix: $local_app_data $app_data"

# Windows Installer keeps the uninstall entries under these (wine: the second).
uninstall_keys=('HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
                'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall')
# The entries named Quinarelle, each as its key and "name type data" lines.
entries() {
    local root
    for root in "${uninstall_keys[@]}"; do reg query "$root" /s; done |
        awk '/^HKEY/ {key = $0; next} NF {print key "|" $0}' |
        awk -F'|' '{lines[$1] = lines[$1] "\n" $2} $2 ~ /^ +DisplayName +REG_SZ +Quinarelle$/ {hit[$1] = 1}
                   END {for (k in hit) print k lines[k] "\n"}'
}
entry_count() { entries | grep -c '^HKEY'; }
entry_value() { entries | awk -v name="$1" '$1 == name {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }
files_of() { (cd "$1" 2>/dev/null && find . -type f | sed 's|^\./||' | sort); }
user_files() { (cd "$prefix/drive_c/users" && find . -type f | sed 's|^\./||' | sort); }

# 1. The older package: the same files, another readme, version 0.9.
cp -r "$stage" "$work/older"
echo "the older version" >"$work/older/README.txt"
"$source_dir/packaging/win64/pack-installer.sh" "$work/older" "$icon" 0.9 "$work/older.msi" ||
    fail "cannot make the older package"
msiexec /i "$(to_windows_path "$work/older.msi")" || fail "the older package did not install: $(cat "$work/msiexec.log")"
[ "$(entry_count)" = 1 ] && [ "$(entry_value DisplayVersion)" = 0.9.0 ] ||
    fail "after installing 0.9 the uninstall entries are: $(entries)"
[ -f "$shortcut" ] || fail "the older package made no Start menu shortcut"
cmp -s "$installed/README.txt" "$work/older/README.txt" || fail "the older package's files are not in $installed"
echo "the older package (0.9.0) installed into $installed"

# 2. The upgrade.
msiexec /i "$(to_windows_path "$msi")" || fail "the upgrade did not install: $(cat "$work/msiexec.log")"
[ "$(entry_count)" = 1 ] || fail "after the upgrade there are $(entry_count) uninstall entries: $(entries)"
[ "$(entry_value DisplayVersion)" = "$version.0" ] || fail "the uninstall entry gives version $(entry_value DisplayVersion)"
[ "$(entry_value Publisher)" = Oakhollows ] || fail "the uninstall entry gives publisher $(entry_value Publisher)"
size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
[ "$(entry_value Size)" = "$size_kb" ] || fail "the uninstall entry gives the size $(entry_value Size), not $size_kb KB"
[ "$(files_of "$installed")" = "$(files_of "$stage")" ] ||
    fail "after the upgrade $installed holds: $(files_of "$installed" | tr '\n' ' ')"
while read -r file; do
    cmp -s "$installed/$file" "$stage/$file" || fail "the installed $file is not this package's"
done < <(files_of "$stage")
shortcuts=$(cd "$app_data/Microsoft/Windows/Start Menu" && find . -iname '*quinarelle*')
[ "$shortcuts" = ./Programs/Quinarelle.lnk ] || fail "the Start menu holds: $shortcuts"
# Settings > Apps shows the product's icon from the installer's records.
product_icon=$(reg query 'HKCU\Software\Microsoft\Installer\Products' /s | awk '$1 == "ProductIcon" {$1 = ""; $2 = ""; sub(/^ +/, ""); print}')
[ -n "$product_icon" ] && cmp -s "$("$wine_bin" winepath -u "$product_icon" 2>/dev/null)" "$icon" ||
    fail "the installed product's icon ($product_icon) is not the game's"
# The shortcut starts the installed program with its icon.
lnk_text=$(strings -n 8 "$shortcut"; strings -n 8 -e l "$shortcut")
grep -qiF 'AppData\Local\Programs\Quinarelle\Quinarelle.exe' <<<"$lnk_text" ||
    fail "the shortcut does not point at the installed game: $lnk_text"
grep -qF "$product_icon" <<<"$lnk_text" || fail "the shortcut does not show the game's icon: $lnk_text"
echo "the upgrade to $version.0 left one copy: one uninstall entry, one shortcut, this package's files"

# 3. A run from the shortcut writes no file but the help copy. The help
# goes to a stand-in browser that notes what it was handed; Windows opens
# .html with the browser, so the prefix does too.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/browser.txt" >"$work/bin/stand-in-browser"
chmod +x "$work/bin/stand-in-browser"
export PATH=$work/bin:$PATH
reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d stand-in-browser /f >/dev/null
reg add 'HKLM\Software\Classes\.html' /ve /d htmlfile /f >/dev/null
reg delete 'HKCU\Software\Oakhollows' /f >/dev/null
user_files >"$work/files-before.txt"
(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$wine_bin" start "$windows_shortcut" </dev/null >>"$work/game.log" 2>&1 &)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quinarelle$' | head -n1)
[ -n "$window" ] || fail "the shortcut did not start the game within 60 s: $(head -c 3000 "$work/game.log")"
for _ in $(seq 100); do [ "$(reg query 'HKCU\Software\Oakhollows\Quinarelle' | grep -c REG_)" -ge 18 ] && break; sleep 0.2; done
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 219 + 24 * 10 + 12)) $((Y + 77 + 24 * 10 + 12)) click 1 # a stone
xdotool windowactivate --sync "$window" key F1 2>/dev/null
for _ in $(seq 100); do [ -s "$work/browser.txt" ] && break; sleep 0.2; done
[ -s "$work/browser.txt" ] || fail "F1 handed nothing to the browser: $(head -c 2000 "$work/game.log")"
grep -q 'AppData/Local/Oakhollows/Quinarelle/Quinarelle-help.html$' "$work/browser.txt" ||
    fail "the browser was handed $(cat "$work/browser.txt")"
help_copy=$local_app_data/Oakhollows/Quinarelle/Quinarelle-help.html
for _ in $(seq 50); do [ -s "$help_copy" ] && break; sleep 0.2; done
cmp -s "$help_copy" "$installed/Quinarelle.de.hlp" ||
    fail "a German user's help is not the German document: $(head -c 300 "$help_copy")"
# Exit with a game going: the question, answered Yes.
xdotool windowactivate --sync "$window" key ctrl+q 2>/dev/null
confirmation=$(timeout 20 xdotool search --sync --onlyvisible --name '^ Best.{1,2}tigung$' | head -n1)
[ -n "$confirmation" ] || fail "Ctrl+Q did not ask to close in German"
xdotool windowactivate --sync "$confirmation" key Return 2>/dev/null
shown() { xdotool search --onlyvisible --name '^Quinarelle$' >/dev/null 2>&1; }
for _ in $(seq 100); do shown || break; sleep 0.2; done
shown && fail "the game did not exit"
# The game's process of this prefix (not another test's) has ended:
# nothing more can be written.
game_running() {
    local pid
    for pid in $(pgrep -f 'Quinarelle\.exe'); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
for _ in $(seq 100); do game_running || break; sleep 0.2; done
game_running && fail "the game's process did not end"
user_files >"$work/files-after.txt"
written=$(comm -13 "$work/files-before.txt" "$work/files-after.txt")
expected_help=$(realpath --relative-to="$prefix/drive_c/users" "$local_app_data")/Oakhollows/Quinarelle/Quinarelle-help.html
[ "$written" = "$expected_help" ] || fail "the run wrote these files: ${written:-none}; expected only $expected_help"
echo "the shortcut started the game; a move, the help and the exit wrote one file, $expected_help"

# 4. Uninstalling.
echo "the uninstall entry before uninstalling:"
entries | sed 's/^/    /'
msiexec /x "$(to_windows_path "$msi")" || fail "the package did not uninstall: $(cat "$work/msiexec.log")"
[ -e "$installed" ] && fail "after uninstalling $installed holds: $(files_of "$installed" | tr '\n' ' ')"
[ -e "$shortcut" ] && fail "the Start menu shortcut was left"
[ "$(entry_count)" = 0 ] || fail "the uninstall entry was left: $(entries)"
[ "$(reg query 'HKCU\Software\Oakhollows\Quinarelle' | grep -c REG_)" = 18 ] ||
    fail "uninstalling did not keep the settings key: $(reg query 'HKCU\Software\Oakhollows\Quinarelle')"
left=$(comm -13 "$work/files-before.txt" <(user_files))
[ "$left" = "$expected_help" ] || fail "after uninstalling the user's files differ from before the run by: $left"
echo "uninstalled: no installed file, no shortcut, no uninstall entry; the settings key kept; the user's files:"
user_files | sed 's/^/    /'
