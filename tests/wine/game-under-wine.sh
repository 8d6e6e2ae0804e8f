#!/usr/bin/env bash
# The Windows game under wine, driven as a player drives it: real X input
# (xdotool) on a private X server, screenshots of the screen compared with
# the build's artwork, and the registry read back with wine's reg.exe.
#  1. On fresh settings the game shows its 750 x 599 window with its board
#     and buttons, the desktop showing outside its round outline; its first
#     start writes the 18 values under HKCU\Software\Oakhollows\Quinarelle,
#     integers and Booleans as REG_DWORD, texts as REG_SZ, and nothing else.
#  2. A click on a cell places the stone and the computer's answer appears.
#  3. Each dialog (Options, High Scores, About, Confirmation) opens over the
#     main window drawn, and its button answers a click.
#  4. A second start brings the (minimized) first to the front and exits.
#  5. Two games (tests/wine/ScriptedGames.cpp) are played by clicks. The
#     human wins the first: the counters are saved when it is counted, the
#     record when its name is confirmed, and nothing else changes. The
#     computer wins the second: the Game result box says so, and only the
#     count of games changes.
# Usage: game-under-wine.sh <Quinarelle.exe> <wine prefix> <folder of this
#        build's BMP artwork> <scripted games program>
set -uo pipefail
exe=$(realpath -m "$1") prefix=$2 art=$(realpath -m "$3") scripted_games=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-session.sh"

for tool in xdotool import compare convert identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
[ -f "$exe" ] || fail "$exe was not built (scripts/package-win64.sh builds it)"
games=$("$scripted_games") || fail "no scripted games: $scripted_games"
won_game=$(sed '/^-$/,$d' <<<"$games")
lost_game=$(sed '1,/^-$/d' <<<"$games")

work=$(mktemp -d)
trap 'keep_shots "$work"; cleanup_session; rm -rf "$work"' EXIT
start_x_server "$work"
start_window_manager "$work"
start_wine "$prefix"

key='HKCU\Software\Oakhollows\Quinarelle'
reg() { timeout 60 "$wine_bin" reg "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# "<name> <type> <data>" per value, sorted by name.
dump() { reg query "$key" | awk 'NF >= 2 && $2 ~ /^REG_/ {n=$1; t=$2; $1=""; $2=""; sub(/^ +/, ""); print n, t, $0}' | sort; }
value() { dump | awk -v name="$1" '$1 == name {print $3}'; }
reg delete 'HKCU\Software\Oakhollows' /f >/dev/null

game_pids=()
start_game() {
    (cd "$(dirname "$exe")" && exec "$wine_bin" "$exe" </dev/null >>"$work/game.log" 2>&1) &
    game_pids+=($!)
    session_pids+=($!)
}

screen() { import -window root "$work/screen.png" 2>/dev/null; }
# <x> <y>: the colour of a screen pixel in the last screenshot.
pixel() { convert "$work/screen.png" -format "%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]" info:; }
# <x> <y> <bmp>: whether the screen shows the picture with its corner there.
shows() {
    local size
    size=$(identify -format '%wx%h' "$3")
    convert "$work/screen.png" -crop "$size+$1+$2" +repage "$work/crop.png" &&
        [ "$(compare -metric AE "$work/crop.png" "$3" null: 2>&1)" = 0 ]
}
# Waits until the condition (a command) holds after a fresh screenshot.
until_shown() {
    local tries=$1 _
    shift
    for _ in $(seq "$tries"); do
        screen && "$@" && return 0
        sleep 0.2
    done
    return 1
}
# The field's cells that differ from the empty board, "X Y" per line.
stones() {
    convert "$work/screen.png" -crop "480x480+$((wx + 219))+$((wy + 77))" +repage "$work/board.png"
    compare "$work/board.png" "$art/F1Field1.bmp" -compose src -highlight-color white \
        -lowlight-color black "$work/diff.png" 2>/dev/null
    convert "$work/diff.png" -colorspace gray -filter box -resize '20x20!' -threshold 0 txt:- |
        awk -F'[,: ]+' '/#FFFFFF|gray\(255\)/ {print $1, $2}' | sort -n -k2 -k1
}
# <x> <y> <button picture without A/B>: the button, lit or not.
shows_button() { shows "$1" "$2" "$art/${3}A.bmp" || shows "$1" "$2" "$art/${3}B.bmp"; }
stones_are() { [ "$(stones | tr '\n' ';')" = "$1" ]; }
click_at() { xdotool mousemove "$1" "$2" click 1 && xdotool mousemove "$((wx + 100))" "$((wy + 80))"; }
click_cell() { click_at "$((wx + 219 + 24 * $1 + 12))" "$((wy + 77 + 24 * $2 + 12))"; }

# A dialog by its title: sets dx dy dw dh.
find_dialog() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^ $1\$" | head -n1)
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/d/')"
    dx=$dX dy=$dY dw=$dWIDTH dh=$dHEIGHT
}
dialog_gone() { ! xdotool search --onlyvisible --name "^ $1\$" >/dev/null 2>&1; }
# <title> <button x> <button y> <button picture>: the dialog is drawn over
# the main window, and a click on the button closes it.
check_dialog() {
    local title=$1 bx=$2 by=$3 picture=$4
    find_dialog "$title" || fail "the $title dialog did not open"
    until_shown 50 shows_button "$((dx + bx))" "$((dy + by))" "$picture" ||
        fail "the $title dialog (${dw}x$dh at $dx,$dy) does not show its button $picture drawn"
    cp "$work/screen.png" "$work/dialog-${title// /-}.png"
    [ "$dx" -gt "$wx" ] && [ "$dy" -gt "$wy" ] && [ $((dx + dw)) -lt $((wx + 750)) ] ||
        fail "the $title dialog (${dw}x$dh at $dx,$dy) is not over the main window at $wx,$wy"
    click_at "$((dx + bx + 70))" "$((dy + by + 12))"
    for _ in $(seq 50); do dialog_gone "$title" && break; sleep 0.2; done
    dialog_gone "$title" || fail "the $title dialog did not answer the click on its button"
    echo "the $title dialog opened drawn over the main window and closed on its button"
}

# The desktop is white (start_x_server).
import -window root "$work/screen.png" 2>/dev/null || fail "cannot take a screenshot"
desktop_colour=$(pixel 0 0)
[ "$desktop_colour" = 255,255,255 ] || fail "the desktop is $desktop_colour, not white"

# 1. The first start.
screen && cp "$work/screen.png" "$work/before.png"
start_game
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quinarelle$' | head -n1)
[ -n "$window" ] || fail "no game window within 60 s: $(head -c 3000 "$work/game.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
[ "$WIDTH" = 750 ] && [ "$HEIGHT" = 599 ] || fail "the game window is ${WIDTH}x$HEIGHT, not 750x599"
until_shown 100 shows $((wx + 219)) $((wy + 77)) "$art/F1Field1.bmp" ||
    fail "the window does not show the board picture F1Field1"
shows $((wx + 52)) $((wy + 328)) "$art/F1Button1A.bmp" || fail "the window does not show the New Game button"
cp "$work/screen.png" "$work/started.png"
for corner in "$wx $wy" "$((wx + 749)) $wy" "$wx $((wy + 598))" "$((wx + 749)) $((wy + 598))"; do
    # shellcheck disable=SC2086
    [ "$(pixel $corner)" = "$desktop_colour" ] ||
        fail "the corner at $corner shows $(pixel $corner), not the desktop: the round outline is not applied"
done
[ "$(pixel $((wx + 375)) $((wy + 300)))" != "$desktop_colour" ] || fail "the window's middle shows the desktop"
echo "the window, 750x599 at $wx,$wy, shows its pictures, and the desktop outside its round outline"

for _ in $(seq 100); do [ "$(dump | wc -l)" -ge 18 ] && break; sleep 0.2; done
dump >"$work/first.txt"
expected=$(printf '%s\n' "DisplayName REG_SZ" "GameAll REG_DWORD" "GameWin REG_DWORD" "HumanFirst REG_DWORD" \
    "NField REG_DWORD" "NPair REG_DWORD" Player{1..5}" REG_SZ" Score{1..5}" REG_DWORD" "URL REG_SZ" \
    "Version REG_SZ" | sort)
[ "$(cut -d' ' -f1,2 "$work/first.txt")" = "$expected" ] ||
    fail "after the first start the registry holds: $(cat "$work/first.txt")"
others=$(reg query 'HKCU\Software\Oakhollows' /s | grep '^HKEY' | grep -vx 'HKEY_CURRENT_USER\\Software\\Oakhollows')
[ "$others" = 'HKEY_CURRENT_USER\Software\Oakhollows\Quinarelle' ] || fail "the game wrote keys besides its own: $(reg query 'HKCU\Software\Oakhollows' /s)"
echo "after the first start, $key holds:"
sed 's/^/    /' "$work/first.txt"

# 2. The first stone and the answer, nothing else on the field.
mapfile -t moves <<<"$won_game"
read -r _ hx hy <<<"${moves[0]}"
read -r _ cx cy <<<"${moves[1]}"
click_cell "$hx" "$hy"
first_two=$(printf '%s\n' "$hx $hy" "$cx $cy" | sort -n -k2 -k1 | tr '\n' ';')
until_shown 50 stones_are "$first_two" ||
    fail "after a click on ($hx, $hy) the field shows stones at: $(stones | tr '\n' ';') (expected $first_two)"
cp "$work/screen.png" "$work/first-move.png"
echo "a click on cell ($hx, $hy) placed the stone; the computer answered at ($cx, $cy)"

# 3. The dialogs, with a game going (New Game asks first).
click_at $((wx + 122)) $((wy + 328 + 12 + 32))
check_dialog Options 192 153 F2Button3   # Cancel
click_at $((wx + 122)) $((wy + 328 + 12 + 64))
check_dialog "High Scores" 128 220 F3bButton1
click_at $((wx + 122)) $((wy + 328 + 12 + 128))
check_dialog About 232 164 F4Button1
click_at $((wx + 122)) $((wy + 328 + 12))
check_dialog Confirmation 152 88 F5aButton2   # No: the game goes on

# 4. A second start while the first runs minimized.
xdotool mousemove $((wx + 636 + 11)) $((wy + 40 + 11)) click 1
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Quinarelle$' >/dev/null || break; sleep 0.2; done
xdotool search --onlyvisible --name '^Quinarelle$' >/dev/null && fail "the Minimize button left the window shown"
start_game
second=${game_pids[-1]}
for _ in $(seq 150); do kill -0 "$second" 2>/dev/null || break; sleep 0.2; done
kill -0 "$second" 2>/dev/null && fail "the second start did not exit within 30 s"
wait "$second"; status=$?
[ "$status" = 0 ] || fail "the second start exited with status $status"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quinarelle$' | head -n1)
[ -n "$window" ] || fail "the second start did not bring the first game's window back"
[ "$(xdotool search --onlyvisible --name '^Quinarelle$' | wc -l)" = 1 ] || fail "more than one game window"
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X wy=$Y
until_shown 50 stones_are "$first_two" || fail "the restored window does not show the game as it was"
echo "a second start brought the minimized game back to the front and exited"

# 5. The rest of the won game, the record named "Ada".
# play <from> <moves...>: clicks the human's stones from that index on,
# waiting for each answer but the last (the game ends there).
play() {
    local from=$1 i hx hy cx cy want
    shift
    local all=("$@")
    for ((i = from; i < ${#all[@]}; i += 2)); do
        read -r _ hx hy <<<"${all[i]}"
        read -r _ cx cy <<<"${all[i + 1]}"
        click_cell "$hx" "$hy"
        played+=("$hx $hy" "$cx $cy")
        [ $((i + 2)) -ge ${#all[@]} ] && break
        want=$(printf '%s\n' "${played[@]}" | sort -n -k2 -k1 | tr '\n' ';')
        until_shown 50 stones_are "$want" ||
            fail "after the click on ($hx, $hy) the field shows: $(stones | tr '\n' ';') (expected $want)"
    done
}
played=("$hx $hy" "$cx $cy")
play 2 "${moves[@]}"
human_stones=$(( ${#moves[@]} / 2 ))
find_dialog "High Scores" || fail "the winning game brought no record box"
after_count=$(dump)
changed=$(diff <(echo "$after_count") "$work/first.txt" | grep '^<' | cut -d' ' -f2 | sort | tr '\n' ' ')
[ "$changed" = "GameAll GameWin " ] || fail "when the game was counted, the values changed were: $changed"
[ "$(value GameAll)" = 0x1 ] && [ "$(value GameWin)" = 0x1 ] || fail "the counters read: $after_count"
# Its OK button is lit, the answer Enter gives.
until_shown 50 shows "$((dx + 128))" "$((dy + 220))" "$art/F3bButton1B.bmp" || fail "the record box is not drawn"
cp "$work/screen.png" "$work/record.png"
xdotool type --delay 50 Ada
click_at "$((dx + 128 + 70))" "$((dy + 220 + 12))"
for _ in $(seq 50); do [ "$(value Player1)" = Ada ] && break; sleep 0.2; done
dump >"$work/after.txt"
[ "$(value Player1)" = Ada ] || fail "the record was not saved: $(cat "$work/after.txt")"
# The record takes the rank it beat (the first), whose entry it replaces;
# nothing else changes.
{
    grep -v '^\(Player1\|Score1\) ' <<<"$after_count"
    echo "Player1 REG_SZ Ada"
    printf 'Score1 REG_DWORD 0x%x\n' "$human_stones"
} | sort >"$work/expected.txt"
diff "$work/expected.txt" "$work/after.txt" >"$work/record.diff" ||
    fail "after the record the registry differs from what it must hold: $(cat "$work/record.diff")"
echo "the won game was counted, and the record of $human_stones moves saved as Ada; the registry now holds:"
sed 's/^/    /' "$work/after.txt"

# 6. The next game, which the computer wins.
until_shown 100 stones_are "" || fail "no new game after the record: the field shows $(stones | tr '\n' ';')"
mapfile -t moves <<<"$lost_game"
played=()
play 0 "${moves[@]}"
find_dialog "Game result" || fail "the lost game brought no Game result box"
until_shown 50 shows_button "$((dx + 72))" "$((dy + 100))" F3aButton1 || fail "the Game result box is not drawn"
cp "$work/screen.png" "$work/lost.png"
dump >"$work/lost.txt"
diff <(sed 's/^GameAll REG_DWORD 0x1$/GameAll REG_DWORD 0x2/' "$work/after.txt") "$work/lost.txt" >"$work/lost.diff" ||
    fail "after the lost game the registry differs from what it must hold: $(cat "$work/lost.diff")"
check_dialog "Game result" 72 100 F3aButton1
echo "the computer won the next game: the Game result box said so, and only GameAll changed (now 2)"
