#!/usr/bin/env bash
# The sleep timer's screen in the real program, night after night: it is the one frame kept
# while the sound is off, so nothing the timer ended (the mixer's sliders, the time left) nor
# what a key showed on it (the volume) may linger on it; a scene key then closes it and plays,
# and the next timer ends again. The
# 30-minute chain is shortened to 12 seconds in a copy of the main scene.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

short_timer 12

SDL_AUDIODRIVER=dummy start --no-restore --scenes "$work/scenes" --clock 2026-06-21T23:00:00
window=$(xdotool search --sync --name '^NightHush$' | head -1)
sleep 2
for night in 1 2; do
    # The mixer's sliders fill the middle of the window below the screen's words; the time
    # left stands in the top right corner.
    xdotool key n
    sleep 1
    xdotool key F6
    sleep 18
    sliders=$(grey maxima 680x90+300+430)
    note=$(grey maxima 280x40+1000+10)
    awk -v s="$sliders" -v n="$note" 'BEGIN { exit !(s < 0.3 && n < 0.3) }' ||
        fail "night $night: the sleep screen keeps what the timer ended (sliders $sliders, note $note)"
    # The volume shows for two seconds at the top, where the dimmed scene may hold the moon.
    before=$(grey maxima 200x44+720+8)
    xdotool key KP_Divide
    sleep 1
    level=$(grey maxima 200x44+720+8)
    sleep 4
    gone=$(grey maxima 200x44+720+8)
    awk -v b="$before" -v l="$level" -v g="$gone" 'BEGIN { exit !(l > 0.6 && l > b + 0.2 && g < b + 0.05) }' ||
        fail "night $night: the volume did not come and go on the sleep screen ($before, then $level, then $gone)"
    dark=$(grey mean)
    xdotool key k
    sleep 3
    lit=$(grey mean)
    awk -v d="$dark" -v l="$lit" 'BEGIN { exit !(l > d * 1.5) }' ||
        fail "night $night: a scene key did not close the sleep screen (grey $dark, then $lit)"
done
kill -0 "$pid" || fail "the program ended"
echo "sleep screen: settled and closed by a scene key, twice"
