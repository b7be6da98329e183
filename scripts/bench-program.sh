#!/usr/bin/env bash
# What the whole program costs while it plays: CPU-seconds per minute (100 % is one core) of the
# real program on 2 software-GL cores, for a light, a medium and the busiest scene, with the menu
# shown, after the menu has faded, with the window unmapped, and on the sleep timer's screen;
# the audio thread's share beside what the offline export of the same sound costs; then the
# peak resident memory, the anonymous (own heap) resident memory and the threads.
# It reports; it passes or fails on nothing but a program that does not start.
#   scripts/bench-program.sh PROGRAM
# NH_BENCH_CPUS picks the two cores (default 0,1): runs to be compared belong on the same cores,
# and on a shared machine on quiet ones.
# NH_BENCH_HEAP=1 measures only memory instead, for every scene (or those NH_BENCH_SCENES names):
# each started from the title card and played with its menu shown, the anonymous resident
# memory 18 s after it was chosen, as the full run measures it, and the peak.
set -euo pipefail
program="$(realpath "$1")"
cpus="${NH_BENCH_CPUS:-0,1}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "$0" "$@"
fi

work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
# Settings of its own: every run starts from the title card, not from the scene some other run
# of the program left behind (which would be one scene change more, and its memory).
export XDG_CONFIG_HOME="$work/config"

# The built-in scenes with a sleep timer of a few seconds, so that its screen can be measured.
mkdir scenes
cp "$root/scenes/Launch.json" scenes/
python3 - "$root/scenes/Main.json" scenes/Main.json <<'EOF'
import json, sys
scene = json.load(open(sys.argv[1]))
# Only the timer's own delay and its fade's: the chain's other steps keep their order, or the
# screen closes as it opens.
def walk(n, path):
    path = path + "/" + n["name"]
    for c in n.get("components", []):
        f = c.get("fields", {})
        if path == "/Overlays/Sleep30min" and c["type"] == "SleepActivate" and f.get("SecondsActivate") == 1800:
            f["SecondsActivate"] = 4
        if path == "/Overlays/Sleep30min/Fade" and c["type"] == "SleepActivate":
            f["SecondsActivate"] = 2
    for child in n.get("children", []):
        walk(child, path)
for root in scene["nodes"]:
    walk(root, "")
json.dump(scene, open(sys.argv[2], "w"))
EOF

ticks="$(getconf CLK_TCK)"
# cpu_ticks [THREAD]: user and system clock ticks of the program, or of its thread so named.
cpu_ticks() {
    if [ -z "${1:-}" ]; then
        awk '{ print $14 + $15 }' "/proc/$pid/stat"
        return
    fi
    for task in /proc/$pid/task/*; do
        if grep -q "^$1" "$task/comm"; then
            awk '{ print $14 + $15 }' "$task/stat"
            return
        fi
    done
    echo 0
}
percent() { awk -v a="$1" -v b="$2" -v t="$ticks" -v s="$3" 'BEGIN { printf "%5.1f %%", 100 * (a - b) / t / s }'; }
# measure SECONDS: CPU-seconds per minute over the next SECONDS, as a percentage of one core,
# into $cost; the audio thread's clock ticks add up in $audio_ticks over $audio_seconds.
measure() {
    local before after audio_before
    before=$(cpu_ticks)
    audio_before=$(cpu_ticks SDLAudio)
    sleep "$1"
    after=$(cpu_ticks)
    audio_ticks=$((audio_ticks + $(cpu_ticks SDLAudio) - audio_before))
    audio_seconds=$((audio_seconds + $1))
    cost=$(percent "$after" "$before" "$1")
}
# export_cost SCENE: the offline export's CPU for one minute of the scene's sound, into $cost.
export_cost() {
    local start end
    start=$(awk '{ print $16 + $17 }' /proc/$$/stat)
    taskset -c "$cpus" "$program" export "$1" --duration 5m -o "$work/export.wav" >/dev/null 2>&1
    end=$(awk '{ print $16 + $17 }' /proc/$$/stat)
    rm -f "$work/export.wav"
    cost=$(percent "$end" "$start" 300)
}
status_field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$pid/status"; }
# own_heap LABEL: the anonymous resident memory (own heap) now, added to $heap_states.
own_heap() { heap_states="${heap_states:-} $1 $(($(status_field RssAnon) / 1024)) MB"; }

start() {
    window=""
    env LP_NUM_THREADS=2 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
        taskset -c "$cpus" "$program" --scenes scenes --clock 2026-12-23T23:30:00 >/dev/null 2>"$work/stderr" &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --name '^NightHush$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "${window:-}" ] || { echo "no window: $(cat "$work/stderr")" >&2; exit 1; }
    sleep 4
}

stop() {
    kill -TERM "$pid" # SDL turns it into a quit request
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}

if [ "${NH_BENCH_HEAP:-}" = 1 ]; then
    source "$root/scripts/scene-keys.bash"
    wanted=" ${NH_BENCH_SCENES:-} "
    printf '%-13s %9s %9s\n' scene "anon RSS" "peak RSS"
    for scene in "${scene_keys[@]}"; do
        name="${scene%%:*}"
        [ "$wanted" = "  " ] || [[ "$wanted" == *" $name "* ]] || continue
        start
        xdotool key "${scene##*:}"
        sleep 18
        awk -v n="$name" -v a="$(status_field RssAnon)" -v p="$(status_field VmHWM)" \
            'BEGIN { printf "%-13s %6.1f MB %6.1f MB\n", n, a / 1024, p / 1024 }'
        stop
    done
    exit 0
fi

printf '%-13s %8s %8s %8s %8s %8s %8s %9s %9s %8s\n' scene shown faded hidden sleeping audio export \
    "peak RSS" "anon RSS" threads
for entry in "WhiteNoise f" "Drizzle KP_0" "TrainJourney F3"; do
    set -- $entry
    start
    audio_ticks=0
    audio_seconds=0
    xdotool key "$2"
    sleep 3
    measure 15
    shown=$cost
    heap_states=""
    own_heap shown
    sleep 5 # past the menu's fade, twenty seconds after the last key
    measure 20
    faded=$cost
    anon=$(status_field RssAnon)
    own_heap faded
    threads=$(status_field Threads)
    xdotool windowunmap --sync "$window"
    sleep 1
    measure 15
    hidden=$cost
    audio=$(percent "$audio_ticks" 0 "$audio_seconds") # while the scene plays
    xdotool windowmap --sync "$window"
    xdotool windowfocus --sync "$window" # no window manager gives the focus back
    xdotool key F6
    sleep 25 # the shortened timer ends, its screen shows, the menu fades
    measure 15
    sleeping=$cost
    peak=$(status_field VmHWM)
    stop
    export_cost "$1"
    printf '%-13s %8s %8s %8s %8s %8s %8s %6d MB %6d MB %8s\n' "$1" "$shown" "$faded" "$hidden" \
        "$sleeping" "$audio" "$cost" $((peak / 1024)) $((anon / 1024)) "$threads"
    echo "  anon RSS:$heap_states"
done
