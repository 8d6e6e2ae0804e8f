#!/usr/bin/env bash
# Starts the game unpacked from the Debian package (dpkg-deb -x) on a
# private X server, on an empty home: its window must show the artwork
# (the board and a command button, pixel for pixel as this build draws
# them), and its Help button must hand the desktop the packaged help
# document. A stand-in xdg-open records what the game hands over.
# Usage: check-game.sh <package.deb> <folder of this build's BMP artwork>
set -uo pipefail
deb=$1 art=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package $deb"
# Without them there is nothing to show the game on: skipped (CTest's
# SKIP_RETURN_CODE), as the desktop tests are.
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null ||
        { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/home" "$work/runtime" "$work/bin"
chmod 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >"$work/opened"
SCRIPT
chmod +x "$work/bin/xdg-open"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

env -i PATH="$work/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 \
    "$work/root/usr/games/quinarelle" >"$work/game.log" 2>&1 &
pids+=($!)

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quinarelle$' | head -n1)
[ -n "$window" ] || fail "no game window within 30 s: $(cat "$work/game.log")"
# The first frame may come a little after the window is mapped.
same_picture() { # <grab> <crop> <bmp>
    convert "$1" -crop "$2" +repage "$work/crop.png" &&
        [ "$(compare -metric AE "$work/crop.png" "$3" null: 2>&1)" = 0 ]
}
for _ in $(seq 50); do
    import -window "$window" "$work/window.png" 2>/dev/null &&
        same_picture "$work/window.png" 480x480+219+77 "$art/F1Field1.bmp" &&
        same_picture "$work/window.png" 140x25+52+328 "$art/F1Button1A.bmp" && break
    sleep 0.2
done
same_picture "$work/window.png" 480x480+219+77 "$art/F1Field1.bmp" ||
    fail "the window does not show the board picture F1Field1"
same_picture "$work/window.png" 140x25+52+328 "$art/F1Button1A.bmp" ||
    fail "the window does not show the New Game button's picture"

# Help: the fourth command button.
xdotool mousemove --window "$window" 122 436 click 1
for _ in $(seq 100); do
    [ -s "$work/opened" ] && break
    sleep 0.1
done
[ -s "$work/opened" ] || fail "Help opened nothing: $(cat "$work/game.log")"
opened=$(head -n1 "$work/opened")
shown=${opened#file://}
[ -f "$shown" ] || fail "Help handed over $opened, which is no file"
cmp -s "$shown" "$work/root/usr/lib/games/quinarelle/Quinarelle.hlp" ||
    fail "Help handed over $opened, which is not the packaged help document"
echo "the packaged game shows its pictures and opens $opened"
