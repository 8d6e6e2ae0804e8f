#!/usr/bin/env bash
# Start-up benchmark: the game against a bare Qt window of the same size,
# interleaved, on a private Xvfb. Each round starts both with an empty HOME
# (first start) and again with that HOME kept (later start), timing exec to
# the first pixels in the window and taking the peak resident size; each at
# screen ratio 1 and again at ratio 2 (QT_SCALE_FACTOR=2).
# Usage: bench/startup.sh [rounds]
#   BUILD_DIR picks the build (default build). COMPARE names other builds of
#   the game (paths separated by ':', say a copy kept from before a change):
#   each runs in the same rounds, interleaved, and gets its own table.
#   RATIOS lists the screen ratios to run at (default "1 2"). LANGUAGES lists
#   the languages each game starts in (LANGUAGE, default "en"): each gets its
#   own table, in the same rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-20}
BUILD_DIR=${BUILD_DIR:-build}
SETTLE_MS=300 # the run goes on this long after its first pixels, for the peak size
read -r -a SCALES <<<"${RATIOS:-1 2}"
read -r -a LANGS <<<"${LANGUAGES:-en}"

# What the measuring client and the private display need.
packages=(build-essential cmake qt6-base-dev libgl-dev libbenchmark-dev fonts-liberation xvfb libx11-dev
    libxdamage-dev libxfixes-dev)
scripts/install-packages.sh "${packages[@]}"

# Build only the two programs, so the figures always match the sources.
[ -f "$BUILD_DIR/CMakeCache.txt" ] || cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target quinarelle quinarelle-bare-window >/dev/null
PROBE="$BUILD_DIR/bench/first-pixels"
if [ ! -x "$PROBE" ] || [ bench/startup/first_pixels.c -nt "$PROBE" ]; then
    cc -O2 -Wall -Wextra -o "$PROBE" bench/startup/first_pixels.c -lXdamage -lXfixes -lX11
fi
GAMES=("$(realpath "$BUILD_DIR/bin/quinarelle")")
if [ -n "${COMPARE:-}" ]; then
    IFS=: read -r -a others <<<"$COMPARE"
    for other in "${others[@]}"; do
        GAMES+=("$(realpath "$other")")
    done
fi
BARE=$(realpath "$BUILD_DIR/bench/quinarelle-bare-window")
PROBE=$(realpath "$PROBE")

WORK=$(mktemp -d /tmp/quinarelle-startup.XXXXXX)
XVFB_PID=""
cleanup() {
    [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# XVFB_DISPLAY names the display number to use (on a machine shared with
# other runs); otherwise Xvfb picks a free one.
if [ -n "${XVFB_DISPLAY:-}" ]; then
    Xvfb ":$XVFB_DISPLAY" -screen 0 2560x1600x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$XVFB_DISPLAY" ] && break
        sleep 0.05
    done
    echo "$XVFB_DISPLAY" >"$WORK/display"
else
    exec 3>"$WORK/display"
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    exec 3>&-
fi
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
done
[ -s "$WORK/display" ] || { echo "Xvfb did not start:" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
DISPLAY_NAME=":$(head -n1 "$WORK/display")"

# One start of a program at a screen ratio with HOME set to the given folder
# and nothing else of the caller's environment; appends "<ms> <kB>" to the
# results file.
run() { # name home program ratio [language]
    local name=$1 home=$2 program=$3 ratio=$4 language=${5:-en}
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY_NAME" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 LANGUAGE="$language" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$ratio" \
        "$PROBE" $((750 * ratio)) $((599 * ratio)) "$SETTLE_MS" "$program" >>"$WORK/$name-r$ratio"
}

round() { # index
    local start g ratio language
    for ratio in "${SCALES[@]}"; do
        for start in first later; do
            run "bare-$start" "$WORK/home-bare-$1-r$ratio" "$BARE" "$ratio"
            for g in "${!GAMES[@]}"; do
                for language in "${LANGS[@]}"; do
                    run "game$g$language-$start" "$WORK/home-game$g$language-$1-r$ratio" "${GAMES[$g]}" "$ratio" \
                        "$language"
                done
            done
        done
    done
    rm -rf "$WORK"/home-*-"$1"-r*
}

echo "Warming up (one round not counted) on display $DISPLAY_NAME ..."
round warmup
rm -f "$WORK"/bare-* "$WORK"/game*-*
echo "Running $ROUNDS rounds ..."
for i in $(seq "$ROUNDS"); do
    round "$i"
done

median() { # file column
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {
        if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'
}
quartiles() { # file column -> "p25–p75"
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {
        printf "%g-%g", v[int((NR+3)/4)], v[int((3*NR+3)/4)] }'
}
line() { # label unit bare game divisor
    awk -v l="$1" -v u="$2" -v b="$3" -v g="$4" -v d="$5" \
        'BEGIN { printf "%-28s %10.1f %-3s %10.1f %-3s %7.2fx\n", l, b/d, u, g/d, u, g/b }'
}

for ratio in "${SCALES[@]}"; do
for g in "${!GAMES[@]}"; do
for language in "${LANGS[@]}"; do
    game="$WORK/game$g$language"
    bare="$WORK/bare"
    echo
    echo "${GAMES[$g]}, screen ratio $ratio, LANGUAGE=$language"
    echo "Exec to first pixels, medians of $ROUNDS rounds:"
    printf "%-28s %14s %14s %8s\n" "" "bare window" "Quinarelle" "ratio"
    line "first start" ms "$(median "$bare-first-r$ratio" 1)" "$(median "$game-first-r$ratio" 1)" 1
    line "later start" ms "$(median "$bare-later-r$ratio" 1)" "$(median "$game-later-r$ratio" 1)" 1
    line "peak RSS, first start" MB "$(median "$bare-first-r$ratio" 2)" "$(median "$game-first-r$ratio" 2)" 1024
    line "peak RSS, later start" MB "$(median "$bare-later-r$ratio" 2)" "$(median "$game-later-r$ratio" 2)" 1024
    line "processor time, first start" ms "$(median "$bare-first-r$ratio" 3)" "$(median "$game-first-r$ratio" 3)" 1
    line "processor time, later start" ms "$(median "$bare-later-r$ratio" 3)" "$(median "$game-later-r$ratio" 3)" 1
    echo "Quartiles of the wall time (ms):"
    printf "%-28s %14s %14s\n" "first start" "$(quartiles "$bare-first-r$ratio" 1)" \
        "$(quartiles "$game-first-r$ratio" 1)"
    printf "%-28s %14s %14s\n" "later start" "$(quartiles "$bare-later-r$ratio" 1)" \
        "$(quartiles "$game-later-r$ratio" 1)"
done
done
done
echo
echo "(processor time: all threads, exec to first pixels; a busy machine stretches it less"
echo " than the wall time. Load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
