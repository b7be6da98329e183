#!/usr/bin/env bash
# The window program when things go wrong: a broken Main.json under --scenes is shown in the
# window and on standard error, and the run ends with status 1; a missing sound device is said
# once; SIGTERM ends the program.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# terminate: sends SIGTERM and waits up to ten seconds for the program to end; sets status.
terminate() {
    kill -TERM "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after SIGTERM"
    status=0
    wait "$pid" || status=$?
    pid=""
}

mkdir -p "$work/scenes"
printf '{"nodes": [\n  {"name": 1}]}\n' >"$work/scenes/Main.json"
SDL_AUDIODRIVER=nh-no-such-driver start --scenes "$work/scenes"
for _ in $(seq 100); do
    grep -q "Main.json:2:12" "$work/stderr" && break
    sleep 0.1
done
grep -qF "$work/scenes/Main.json:2:12: a node's \"name\" must be a string, not a number" \
    "$work/stderr" || fail "the broken Main.json was not reported: $(cat "$work/stderr")"
[ "$(grep -c "no sound device could be opened" "$work/stderr")" -eq 1 ] ||
    fail "a missing sound device was not said once: $(cat "$work/stderr")"
# The error stands in the window's top left corner, in a colour the title card does not have.
# The first picture may take a moment (the renderer starts after the sound would have).
window=$(xdotool search --sync --name '^NightHush$' | head -1)
for _ in $(seq 50); do
    window_picture corner.png
    red=$(convert corner.png -crop 1240x60+0+40 -channel R -separate -format '%[fx:maxima]' info:)
    awk -v r="$red" 'BEGIN { exit !(r > 0.8) }' && break
    sleep 0.1
done
awk -v r="$red" 'BEGIN { exit !(r > 0.8) }' || fail "the error is not shown in the window (red $red)"
terminate
[ "$status" -eq 1 ] || fail "a run whose Main.json is broken ended with status $status, not 1"

SDL_AUDIODRIVER=dummy start
sleep 2
terminate
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status"
grep -q "no sound device" "$work/stderr" && fail "the dummy driver, asked for by name, was reported"
echo "faults are shown and signals end the program"
