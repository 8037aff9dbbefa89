#!/usr/bin/env bash
# Measures the game's CPU use in a real window: 10 s at the title, then 10 s in stage 1, reached
# by keys as a player reaches it (title, menu, the opening story, the world map). CPU use is the
# time of all the process's threads (utime + stime in /proc/PID/stat) over the wall time, so one
# busy thread is 100 %.
#
# Runs on its own X server (Xvfb) with matchbox-window-manager, which SDL's full-screen desktop
# window needs to be shown. The game is copied with its data to a fresh folder, so it starts with
# no save file (the title then leads into the opening story) and the build's own save is untouched.
#
# Usage: scripts/measure-cpu.sh [BUILD_DIR [SHOTS_DIR]]
#   BUILD_DIR  folder with the built game and its data (default build/release)
#   SHOTS_DIR  when given, screenshots of the title, the world map and stage 1 are written there
# Needs: xvfb xauth xdotool imagemagick matchbox-window-manager.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
shots=${2:-}
seconds=10

for tool in Xvfb matchbox-window-manager xdotool import; do
    command -v "$tool" > /dev/null || {
        echo "measure-cpu: $tool is missing (apt-get install --no-install-recommends xvfb xauth" \
            "xdotool imagemagick matchbox-window-manager)" >&2
        exit 1
    }
done
[ -x "$build/game" ] || { echo "measure-cpu: no game in $build" >&2; exit 1; }
[ -z "$shots" ] || mkdir -p "$shots"

work=$(mktemp -d /tmp/measure-cpu.XXXXXX)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2> /dev/null || true; done
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The game and its data folders, without the save.
cp "$build/game" "$work/"
for folder in StageData ChipSet CharSet Panorama effect System Sound Music; do
    [ -d "$build/$folder" ] && cp -r "$build/$folder" "$work/"
done
mkdir -p "$work/SaveData"

# An X server on a free display; it writes the number it took to the pipe.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "measure-cpu: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
matchbox-window-manager -use_titlebar no > /dev/null 2>&1 &
pids+=($!)
sleep 1

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd "$work" && exec ./game) > "$work/game.log" 2>&1 &
game=$!
pids+=("$game")
xdotool search --sync --onlyvisible --name '^DEFAULT$' > /dev/null
sleep 1

ticks_per_second=$(getconf CLK_TCK)

# utime + stime of the whole process, in clock ticks (the fields after the command's parentheses).
cpu_ticks() {
    local stat
    stat=$(< "/proc/$1/stat")
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

# Prints the CPU use of the game over the next $seconds seconds, and that of its threads that ran,
# grouped by name.
measure() {
    local label=$1 start_cpu end_cpu start_ns end_ns
    declare -A before=()
    local task name
    for task in /proc/"$game"/task/*; do before[$task]=$(cpu_ticks "$game/task/${task##*/}"); done
    start_cpu=$(cpu_ticks "$game")
    start_ns=$(date +%s%N)
    sleep "$seconds"
    end_cpu=$(cpu_ticks "$game")
    end_ns=$(date +%s%N)
    awk -v label="$label" -v cpu=$((end_cpu - start_cpu)) -v hz="$ticks_per_second" \
        -v ns=$((end_ns - start_ns)) \
        'BEGIN { printf "%-8s %5.0f %% CPU over %.1f s\n", label ":", 100 * cpu / hz / (ns / 1e9), ns / 1e9 }'
    declare -A share=() count=()
    for task in /proc/"$game"/task/*; do
        [ -r "$task/comm" ] || continue
        name=$(< "$task/comm")
        # Numbered worker threads (llvmpipe-0, llvmpipe-1, ...) are summed under one name.
        name=${name%%-[0-9]*}
        [ "${task##*/}" != "$game" ] || name="main thread"
        share[$name]=$((${share[$name]:-0} + $(cpu_ticks "$game/task/${task##*/}") - ${before[$task]:-0}))
        count[$name]=$((${count[$name]:-0} + 1))
    done
    for name in "${!share[@]}"; do
        [ "${share[$name]}" -gt 0 ] || continue
        awk -v name="$name" -v n="${count[$name]}" -v cpu="${share[$name]}" -v hz="$ticks_per_second" \
            -v ns=$((end_ns - start_ns)) \
            'BEGIN { p = 100 * cpu / hz / (ns / 1e9); printf "%d\t    %-16s x%-3d %5.0f %%\n", p, name, n, p }'
    done | sort -rn | cut -f2-
}

shot() {
    [ -z "$shots" ] || import -window root "$shots/$1.png"
}

# A key as a player presses it; the window manager keeps the game's window focused.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep "${2:-1}"
}

# Mesa's software rasterizer, when the game has loaded it: the game then draws with SDL's own
# software renderer, and the rasterizer's threads should stay idle (see the lines per thread).
maps=$(< "/proc/$game/maps")
gl="no OpenGL driver loaded"
if grep -q 'swrast_dri' <<< "$maps"; then
    workers=$(cat /proc/"$game"/task/*/comm | grep -c '^llvmpipe-' || true)
    gl="Mesa's software rasterizer loaded (llvmpipe, $workers threads)"
elif grep -q 'libGLX\|libGL\.so\|libGLESv2' <<< "$maps"; then
    gl="an OpenGL driver loaded"
fi
echo "game: pid $game on $DISPLAY, $gl"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

measure title
shot title

# The title waits for confirm once its intro is over; the menu's first entry starts the game,
# which leads a fresh save into the opening story: six screens, one press each.
press Return 2
press z 3
for _ in 1 2 3 4 5 6; do press space 2; done
sleep 2
shot world-map
press z 4             # stage 1 is chosen; its entry wipe runs and the welcome text opens
press z 2             # the welcome text closes
kill -0 "$game"
measure stage-1
shot stage-1
