#!/usr/bin/env bash
# What the whole program costs while it plays: CPU-seconds per minute (100 % is one core) of the
# real program on 2 software-GL cores, for a light, a medium and the busiest scene, with the menu
# shown, after the menu has faded, with the window unmapped, and on the sleep timer's screen;
# then the peak resident memory, the anonymous (own heap) resident memory and the threads.
# It reports; it passes or fails on nothing but a program that does not start.
#   scripts/bench-program.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "$0" "$@"
fi

work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

# The built-in scenes with a sleep timer of a few seconds, so that its screen can be measured.
mkdir scenes
cp "$root/scenes/Launch.json" scenes/
python3 - "$root/scenes/Main.json" scenes/Main.json <<'EOF'
import json, sys
scene = json.load(open(sys.argv[1]))
def walk(nodes):
    for n in nodes:
        if n.get("name") == "Sleep30min":
            for c in n.get("components", []):
                if c.get("type") == "SleepActivate":
                    c["fields"]["SecondsActivate"] = 4
        walk(n.get("children", []))
walk(scene["nodes"])
json.dump(scene, open(sys.argv[2], "w"))
EOF

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# measure SECONDS: CPU-seconds per minute over the next SECONDS, as a percentage of one core.
measure() {
    local before after
    before=$(cpu_ticks)
    sleep "$1"
    after=$(cpu_ticks)
    awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$1" 'BEGIN { printf "%5.1f %%", 100 * (a - b) / t / s }'
}
status_field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$pid/status"; }

start() {
    env LP_NUM_THREADS=2 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
        taskset -c 0,1 "$program" --scenes scenes --clock 2026-12-23T23:30:00 >/dev/null 2>"$work/stderr" &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --name '^NightHush$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "${window:-}" ] || { echo "no window: $(cat "$work/stderr")" >&2; exit 1; }
    sleep 4
    xdotool key Menu # close the remote's overlay
}

stop() {
    kill -TERM "$pid" # SDL turns it into a quit request
    wait "$pid" || true
    pid=""
}

printf '%-14s %9s %9s %9s %12s %10s %9s %8s\n' scene shown faded hidden "sleep screen" "peak RSS" "anon RSS" threads
for entry in "WhiteNoise f" "Drizzle KP_0" "TrainJourney F3"; do
    set -- $entry
    start
    xdotool key "$2"
    sleep 3
    shown=$(measure 15)
    sleep 5 # past the menu's fade, twenty seconds after the last key
    faded=$(measure 20)
    anon=$(status_field RssAnon)
    threads=$(status_field Threads)
    xdotool windowunmap --sync "$window"
    sleep 1
    hidden=$(measure 15)
    xdotool windowmap --sync "$window"
    xdotool windowfocus --sync "$window" # no window manager gives the focus back
    xdotool key F6
    sleep 8 # the shortened timer ends and its screen shows
    sleeping=$(measure 15)
    peak=$(status_field VmHWM)
    stop
    printf '%-14s %9s %9s %9s %12s %7d MB %6d MB %8s\n' "$1" "$shown" "$faded" "$hidden" "$sleeping" \
        $((peak / 1024)) $((anon / 1024)) "$threads"
done
