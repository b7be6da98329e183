#!/usr/bin/env bash
# The window at night: the dimmed picture comes back on a modifier key alone, the breathing
# guide keeps it from dimming, and a window wholly covered by another stops drawing until it is
# uncovered (sound plays on throughout).
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# ticks SECONDS: the CPU time (clock ticks) the program uses over that many seconds.
ticks() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$1"
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    echo $((after - before))
}

# Midnight, dimmed after 3 s without input (it takes 4 s to reach its darkest).
SDL_AUDIODRIVER=dummy start --no-restore --clock 2026-06-21T23:30:00 --dim-after 0.05
window=$(xdotool search --sync --name '^NightHush$' | head -1)
# A slow build may take seconds over its first frames: wait for the scene, then start the idle
# time afresh with a pointer movement.
for _ in $(seq 60); do
    awk -v g="$(grey mean)" 'BEGIN { exit !(g > 0.02) }' && break
    sleep 0.5
done
xdotool mousemove 30 30
sleep 1.5
lit=$(grey mean)
sleep 9
dimmed=$(grey mean)
awk -v d="$dimmed" -v l="$lit" 'BEGIN { exit !(d < l / 3) }' ||
    fail "the picture did not dim (grey $lit, then $dimmed)"
xdotool key shift
sleep 1.5
woken=$(grey mean)
awk -v w="$woken" -v l="$lit" 'BEGIN { exit !(w > l * 0.6) }' ||
    fail "Shift did not wake the dimmed picture (grey $lit, dimmed $dimmed, after Shift $woken)"

# A session of meditation outlasts the idle time undimmed: the guide is there to be followed.
xdotool key b
sleep 2
guide=$(grey mean)
sleep 10
followed=$(grey mean)
awk -v f="$followed" -v g="$guide" 'BEGIN { exit !(f > g * 0.5) }' ||
    fail "the breathing guide was dimmed (grey $guide, then $followed)"
xdotool key b

# Another window over the whole screen: the program stops drawing (its cost falls to that of
# a hidden window), and draws again once that window goes.
convert -size 1600x1000 xc:gray30 cover.png
xdotool mousemove 10 10 # keeps the picture awake and drawing before it is covered
shown=$(ticks 3)
display -geometry +0+0 cover.png &
cover=$!
sleep 1.5
covered=$(ticks 3)
kill "$cover"
wait "$cover" 2>/dev/null || true
sleep 1
xdotool mousemove 20 20
again=$(ticks 3)
[ "$covered" -lt $((shown / 3 + 1)) ] ||
    fail "a covered window kept drawing ($shown ticks shown, $covered covered)"
[ "$again" -gt $((covered * 2)) ] ||
    fail "the window did not draw again once uncovered ($covered ticks covered, $again after)"
kill -0 "$pid" || fail "the program ended"
echo "Shift wakes the dimmed picture; a covered window rests (ticks shown $shown, covered $covered, again $again)"
