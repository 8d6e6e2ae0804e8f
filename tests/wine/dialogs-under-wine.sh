#!/usr/bin/env bash
# The Windows game's dialogs under wine at 96 DPI, driven by real keys and
# clicks on a private X server:
#  1. After each sequence of nested dialogs (Options, then the confirmation
#     over it) closes, by keys or by the mouse, the keyboard is back with
#     the main window: a shortcut typed next opens its dialog.
#  2. The bold texts are drawn bold: the stroke weight of About's
#     "version 1.0" in a screenshot, against the same text drawn from the
#     carried regular and bold faces.
# Keys go where the keyboard is (xdotool key without a window), as a
# player's do.
# Usage: dialogs-under-wine.sh <Quinarelle.exe> <wine prefix> <folder of the carried fonts>
set -uo pipefail
exe=$(realpath -m "$1") prefix=$2 fonts=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-session.sh"

for tool in xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -f "$exe" ] || fail "$exe was not built (scripts/package-win64.sh builds it)"
for face in Regular Bold; do
    [ -f "$fonts/LiberationSans-$face.ttf" ] || fail "no $fonts/LiberationSans-$face.ttf"
done

work=$(mktemp -d)
trap 'keep_shots "$work"; cleanup_session; rm -rf "$work"' EXIT
start_x_server "$work"
start_window_manager "$work"
start_wine "$prefix"
# 96 DPI, whatever an earlier run left in the prefix.
"$wine_bin" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
"$wine_bin" reg delete 'HKCU\Software\Oakhollows' /f >/dev/null 2>&1

(cd "$(dirname "$exe")" && exec "$wine_bin" "$exe" </dev/null >>"$work/game.log" 2>&1) &
session_pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quinarelle$' | head -n1)
[ -n "$window" ] || fail "no game window within 60 s: $(head -c 3000 "$work/game.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
# A stone on the board: a game in progress, so New game asks first.
xdotool mousemove $((wx + 219 + 24 * 10 + 12)) $((wy + 77 + 24 * 10 + 12)) click 1

dialog_id() { xdotool search --onlyvisible --name "^ $1\$" 2>/dev/null | head -n1; }
wait_open() {
    local _
    for _ in $(seq 100); do [ -n "$(dialog_id "$1")" ] && return 0; sleep 0.1; done
    return 1
}
wait_gone() {
    local _
    for _ in $(seq 100); do [ -z "$(dialog_id "$1")" ] && return 0; sleep 0.1; done
    return 1
}
# <dialog> <x> <y>: a click at a place of the dialog.
click_in() {
    local id
    id=$(dialog_id "$1")
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/d/')"
    xdotool mousemove $((dX + $2)) $((dY + $3)) click 1
}

# Each step: "key:<keys>", "click:<dialog>:<x>:<y>", "open:<dialog>" or
# "gone:<dialog>". Every sequence ends with all dialogs closed; then the
# shortcut must open its dialog.
run_sequence() {
    local name=$1 shortcut=$2 opens=$3 step
    shift 3
    for step in "$@"; do
        case $step in
            key:*) xdotool key --delay 50 "${step#key:}" ;;
            click:*) IFS=: read -r _ dialog x y <<<"$step"; click_in "$dialog" "$x" "$y" ;;
            open:*) wait_open "${step#open:}" || fail "$name: the ${step#open:} dialog did not open" ;;
            gone:*) wait_gone "${step#gone:}" || fail "$name: the ${step#gone:} dialog did not close" ;;
        esac
    done
    xdotool key "$shortcut"
    wait_open "$opens" || {
        import -window root "$work/no-focus.png" 2>/dev/null
        fail "$name: afterwards $shortcut did not open $opens: the keyboard is not with the main window" \
             "(active window: $(xdotool getactivewindow getwindowname 2>/dev/null || echo none))"
    }
    xdotool key Escape
    wait_gone "$opens" || fail "$name: $opens did not close on Escape"
    echo "$name: then $shortcut opened $opens"
}

# Options' buttons: Reset (192, 97), OK (192, 125), Cancel (192, 153); the
# confirmation's Yes (8, 88) and No (152, 88); each 140 x 25. The first key
# of a showing lights OK, whatever the last showing left lit: Enter then
# takes OK, and Shift+Tab goes from OK to Reset.
run_sequence "Options, OK, Apply: No, then Cancel" ctrl+h "High Scores" \
    key:ctrl+comma open:Options key:Return open:Confirmation key:Escape gone:Confirmation key:Escape gone:Options
# The confirmation and Options close back to back.
run_sequence "Options, OK, Apply: Yes, by keys" ctrl+h "High Scores" \
    key:ctrl+comma open:Options key:Return open:Confirmation key:Return gone:Confirmation gone:Options
run_sequence "Options, OK, Apply: Yes, by the mouse" ctrl+i About \
    key:ctrl+comma open:Options click:Options:262:137 open:Confirmation click:Confirmation:78:100 \
    gone:Confirmation gone:Options
run_sequence "New game: No (one dialog)" ctrl+h "High Scores" \
    key:ctrl+n open:Confirmation key:Escape gone:Confirmation
run_sequence "Options, Reset counter: Yes, then Cancel" ctrl+i About \
    key:ctrl+comma open:Options key:shift+Tab key:Return open:Confirmation key:Return gone:Confirmation \
    key:Escape gone:Options
# Two confirmations in one show of Options, the second closing with it.
run_sequence "Options, Reset counter: Yes, then OK: Yes, by the mouse" ctrl+h "High Scores" \
    key:ctrl+comma open:Options click:Options:262:109 open:Confirmation click:Confirmation:78:100 \
    gone:Confirmation click:Options:262:137 open:Confirmation click:Confirmation:78:100 \
    gone:Confirmation gone:Options

# 2. Bold at 96 DPI: About's "version 1.0" (a label of 69 x 14 at 56, 164,
# 11 pixels, bold, black on the dialog's grey).
xdotool key ctrl+i
wait_open About || fail "Ctrl+I did not open About"
about=$(dialog_id About)
eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/d/')"
label="69x14+$((dX + 56))+$((dY + 164))"
shot() { import -window root "$work/about.png" 2>/dev/null && convert "$work/about.png" -crop "$label" +repage "$work/version.png"; }
ink() { convert "$1" -colorspace gray -format '%[fx:(237/255 - mean) * w * h]' info:; }
# Wait until the label is drawn (it has ink).
for _ in $(seq 50); do shot && [ "$(ink "$work/version.png" | cut -d. -f1)" -gt 5 ] 2>/dev/null && break; sleep 0.2; done
for face in Regular Bold; do
    convert -size 69x14 xc:'rgb(237,237,237)' -font "$fonts/LiberationSans-$face.ttf" -density 72 -pointsize 11 \
        -fill black -gravity center -annotate +0+0 ' version 1.0' "$work/version-$face.png"
done
drawn=$(ink "$work/version.png") regular=$(ink "$work/version-Regular.png") bold=$(ink "$work/version-Bold.png")
# Where the drawn weight lies between the two faces: 0 regular, 1 bold.
weight=$(awk -v d="$drawn" -v r="$regular" -v b="$bold" 'BEGIN {printf "%.2f", (d - r) / (b - r)}')
convert "$work/version.png" "$work/version-Regular.png" "$work/version-Bold.png" -append -scale 400% \
    "$work/version-compared.png"
cp "$work/about.png" "$work/about-96dpi.png"
awk -v w="$weight" 'BEGIN {exit !(w > 0.5)}' ||
    fail "at 96 DPI \"version 1.0\" is drawn regular: its ink is $drawn, the regular face's $regular, the bold's $bold (weight $weight)"
echo "at 96 DPI \"version 1.0\" is drawn bold: ink $drawn against $regular regular and $bold bold (weight $weight)"
