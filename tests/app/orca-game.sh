#!/usr/bin/env bash
# A whole keyboard game heard through Orca: the screen reader on a private
# session bus with the accessibility bus, its speech written to its debug
# file instead of a synthesizer, and the game, with fresh settings, on the X
# server that run-under-openbox.sh started. Each key is sent with xdotool and waited for
# until Orca has said what it must; what it said is printed key by key.
# Usage: orca-game.sh GAME SCRIPTED_GAMES
#   GAME            the game's program
#   SCRIPTED_GAMES  prints a game the human wins ("H X Y" / "C X Y" lines)
# Exits with 77 (skipped) when Orca or the accessibility bus is missing.
set -u
game=$1
scripted=$2
launcher=/usr/libexec/at-spi-bus-launcher
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (scripts/test.sh installs it)"
    exit 77
fi
for tool in orca dbus-run-session xdotool xwininfo "$launcher"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/test.sh installs orca and at-spi2-core)"
        exit 77
    fi
done
# The rest runs on a session bus of its own.
if [ -z "${QUINARELLE_ORCA_BUS:-}" ]; then
    exec env QUINARELLE_ORCA_BUS=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    # Quiet: bash would report each program it had to kill.
    exec 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    # Orca does not end on SIGTERM alone.
    for _ in $(seq 40); do
        alive=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ "$alive" = 0 ] && break
        sleep 0.05
    done
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    # QUINARELLE_ORCA_LOGS=<folder> keeps Orca's whole log and the game's.
    if [ -n "${QUINARELLE_ORCA_LOGS:-}" ]; then
        mkdir -p "$QUINARELLE_ORCA_LOGS" && cp "$log" "$work/game.log" "$transcript" "$QUINARELLE_ORCA_LOGS/" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
log=$work/orca.log
transcript=$work/transcript
: >"$transcript"

fail() {
    echo "FAIL: $*"
    echo "--- what Orca said, key by key ---"
    cat "$transcript"
    echo "--- the last lines of Orca's log ---"
    tail -n 40 "$log"
    exit 1
}

# Waits (up to 20 s, looking every 50 ms) for a condition to hold.
wait_for() {
    for _ in $(seq 400); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for 'dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"' ||
    fail "the accessibility bus did not start"
# Orca writes its debug file through a buffer; its user customizations,
# loaded at start, make it write each line at once, so the test reads what
# was said as it is said.
mkdir -p "$work/prefs"
printf '%s\n' 'import orca.debug' \
    'if orca.debug.debugFile:' \
    '    orca.debug.debugFile.reconfigure(line_buffering=True)' >"$work/prefs/orca-customizations.py"
orca --replace --disable speech --disable braille --user-prefs "$work/prefs" --debug-file "$log" \
    >"$work/orca.out" 2>&1 &
pids+=($!)
wait_for 'grep -q "Startup complete notification made" "$log" 2>/dev/null' ||
    { cat "$work/orca.out"; fail "Orca did not start"; }

spoken() { grep -a "SPEECH OUTPUT: " "$log" | sed -e "s/^.*SPEECH OUTPUT: //" -e "s/ *{.*}$//"; }
said_since() { spoken | tail -n +"$(($1 + 1))"; }
count() { spoken | wc -l; }

# A key, or a chord "ctrl+X": the modifier is held until Orca has seen it
# go down, so the key that follows comes with it however the two are
# queued on their way through the accessibility bus.
keys_seen() { grep -ac "PROCESS ATSPI_KEY_PRESSED_EVENT: '$1'" "$log"; }
send() {
    if [[ "$1" != ctrl+* ]]; then
        xdotool key "$1"
        return
    fi
    local seen
    seen=$(keys_seen Control_L)
    xdotool keydown Control_L
    wait_for '[ "$(keys_seen Control_L)" -gt "$seen" ]' || fail "Orca did not see Control go down"
    xdotool key "${1#ctrl+}"
    xdotool keyup Control_L
}

# Orca answers each key with the words of the new focus; after the words
# it must say, waits until it has been quiet for a moment, so what it says
# belongs to the key that made it.
heard=0
press() {
    local key=$1 expected=$2 label=${3:-$1}
    local before keys
    before=$(count)
    keys=$(keys_seen "$key")
    send "$key"
    # A key that never reached the desktop (Orca saw it neither go down
    # nor pass to the game; once on a loaded two-core machine) is sent once
    # more; a key Orca saw must have been answered.
    if ! wait_for 'said_since "$before" | grep -qF -- "$expected"' && [[ "$key" != ctrl+* ]] &&
        [ "$(keys_seen "$key")" = "$keys" ]; then
        echo "[$label: not seen by Orca, sent again]" >>"$transcript"
        send "$key"
    fi
    if ! wait_for 'said_since "$before" | grep -qF -- "$expected"'; then
        { echo "[$label]"; said_since "$before" | sed 's/^/    /'; } >>"$transcript"
        fail "after $label Orca did not say \"$expected\""
    fi
    local last=-1 now
    for _ in $(seq 40); do
        now=$(count)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.15
    done
    { echo "[$label]"; said_since "$before" | sed 's/^/    /'; } >>"$transcript"
    heard=$((heard + 1))
}

# A window's place on the bus must be its place on the screen, and its own
# corner (0, 0) in its own coordinates, or a magnifier following the focus
# goes elsewhere.
x_place() {
    local id
    id=$(xdotool search --name "^$1\$" 2>/dev/null | while read -r w; do
        [ "$(xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Width: *//p')" -gt 1 ] 2>/dev/null && echo "$w"; done | head -n1)
    [ -n "$id" ] || return 1
    xwininfo -id "$id" | sed -n -e 's/.*Absolute upper-left X: *//p' -e 's/.*Absolute upper-left Y: *//p' | paste -sd' '
}
bus_place() { /usr/bin/python3 "$(dirname "$0")/accessible-place.py" "$1" 2>/dev/null; }
check_place() {
    local title=$1
    # Both are read again until they agree: the window may still be on its
    # way to the screen or to the bus.
    if ! wait_for '[ -n "$(x_place "$title")" ] && [ "$(bus_place "$title")" = "$(x_place "$title") 0 0" ]'; then
        fail "\"$title\" is at $(x_place "$title") on the screen, but at $(bus_place "$title") on the bus"
    fi
    echo "[place of \"$title\": $(x_place "$title") on the screen and on the bus]" >>"$transcript"
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
wait_for 'spoken | grep -qF "Quinarelle"' || fail "Orca did not hear the game's window"
wait_for 'xdotool search --name "^Quinarelle$" >/dev/null 2>&1' || fail "the game's window did not appear"
echo "[the game starts]" >>"$transcript"
spoken | sed 's/^/    /' >>"$transcript"
check_place Quinarelle

# Walks the cursor to a cell, each arrow heard.
walk() {
    local x=$1 y=$2
    local first=1
    while [ "$cx" != "$x" ] || [ "$cy" != "$y" ] || [ "$first" = 1 ]; do
        local key
        if [ "$first" = 1 ] && [ "$cursor_hidden" = 1 ]; then
            key=Left # the first arrow only shows the cursor
        elif [ "$cx" -lt "$x" ]; then
            key=Right; cx=$((cx + 1))
        elif [ "$cx" -gt "$x" ]; then
            key=Left; cx=$((cx - 1))
        elif [ "$cy" -lt "$y" ]; then
            key=Down; cy=$((cy + 1))
        else
            key=Up; cy=$((cy - 1))
        fi
        first=0
        cursor_hidden=0
        press "$key" "column $cx, row $cy: "
        [ "$cx" = "$x" ] && [ "$cy" = "$y" ] && break
    done
}

mapfile -t stones < <("$scripted" | sed '/^-/,$d')
[ "${#stones[@]}" -gt 2 ] || fail "no scripted game"
last_index=$(( ${#stones[@]} - 1 ))
read -r _ hx hy <<<"${stones[0]}"
read -r _ ax ay <<<"${stones[1]}"

# The first stone, then a question answered No by Tab, then the same
# question by Enter alone: the No lit by the first showing is not taken.
cx=10 cy=10 cursor_hidden=1
walk "$hx" "$hy"
first_moves="you: column $hx, row $hy; computer: column $ax, row $ay"
press Return "$first_moves"
press ctrl+n "Start new game ?"
press Tab "No"
press Return "$first_moves" "Return (No: the game goes on)"
press ctrl+n "Start new game ?"
press Return "New game, you move first" "Return (Yes: a new game)"

# The whole game, won.
cx=10 cy=10 cursor_hidden=1
i=0
while [ "$i" -le "$last_index" ]; do
    read -r side hx hy <<<"${stones[$i]}"
    [ "$side" = H ] || fail "the scripted game does not alternate"
    walk "$hx" "$hy"
    answer=""
    if [ $((i + 1)) -le "$last_index" ]; then
        read -r _ ax ay <<<"${stones[$((i + 1))]}"
        answer="; computer: column $ax, row $ay"
    fi
    if [ $((i + 2)) -gt "$last_index" ]; then
        # The winning stone: the moves, the five, then the record's dialog.
        press Return "You win: five in a row" "Return (the winning stone)"
        wait_for 'spoken | grep -qF "Enter your name"' || fail "the record's dialog was not heard"
    else
        press Return "you: column $hx, row $hy$answer" "Return"
    fi
    i=$((i + 2))
done
press A "A" "A (typing the name)"
press d "d"
press a "a"
press Return "New game, you move first" "Return (the record stored)"
cursor_hidden=1
press t "Time 00:"
press l "no stones yet"
press Left "column 10, row 10: empty"
press Return "you: column 10, row 10; computer: column " "Return"
press l "you: column 10, row 10; computer: column "

# Options by keys alone: a group, a choice, Cancel.
press ctrl+comma "Options"
check_place " Options"
press Tab "Cancel"
press Tab "Board 1"
press Right "Board 2"
press space "selected" "space (chooses board 2)"
press Escape "you: column 10, row 10; computer: column " "Escape (Cancel)"

# High Scores reads its rows, with the new record first.
press ctrl+h "1. Ada, "
check_place " High Scores"
press Return "you: column 10, row 10; computer: column " "Return (OK)"

press ctrl+q "Close program ?"
check_place " Confirmation"
send Return
wait_for '! kill -0 "$game_pid" 2>/dev/null' || fail "Enter did not close the program"
echo "[Return (Yes: the game closes)]" >>"$transcript"

echo "--- what Orca said, key by key ---"
cat "$transcript"
grep -q "Traceback" "$log" && { echo "--- Orca's errors ---"; grep -A12 "Traceback" "$log" | head -60; }
echo "$heard passed, 0 failed"
