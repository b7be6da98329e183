#!/usr/bin/env bash
# What people hear: the program's real output through SDL's disk audio driver. A scene plays
# well above silence, and the spectral character differs between rain and crickets.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
command -v sox >/dev/null || fail "sox is not installed"

# record NAME KEY: plays the scene of KEY for a few seconds and keeps the raw output.
record() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$1.raw" start --clock 2026-06-21T23:00:00
    sleep 4
    xdotool key "$2"
    sleep 5
    quit
    # The last three seconds hold the chosen scene alone.
    sox -t f32 -r 48000 -c 2 "$work/$1.raw" "$work/$1.wav" trim -3.0
}

# level FILE [FILTER...]: RMS amplitude, optionally after a filter.
level() {
    local file=$1
    shift
    sox "$file" -n "$@" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

record rain KP_8
record crickets q
for scene in rain crickets; do
    rms=$(level "$work/$scene.wav")
    awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "$scene is silent (RMS $rms)"
done
# Crickets sing around 4-5 kHz; a rain storm's energy sits much lower.
ratio() {
    local high low
    high=$(level "$1" sinc 3500-6000)
    low=$(level "$1" sinc 50-1500)
    awk -v h="$high" -v l="$low" 'BEGIN { printf "%f", h / (l + 1e-9) }'
}
rain=$(ratio "$work/rain.wav")
crickets=$(ratio "$work/crickets.wav")
awk -v r="$rain" -v c="$crickets" 'BEGIN { exit !(c > 2 * r) }' ||
    fail "rain ($rain) and crickets ($crickets) sound alike"
echo "scene sound: ok (high/low band ratio: rain $rain, crickets $crickets)"
