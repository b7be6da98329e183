#!/usr/bin/env bash
# A sleep timer ends the night in silence, gently: the real program's output through SDL's disk
# audio driver glides down over the timer's last minute, no 100 ms step falling by more than
# 1 dB, and is silent once the timer has run out. The timer is the real main scene's 30-minute
# chain, shortened to 62 seconds in a copy of the scene.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
command -v python3 >/dev/null || fail "python3 is not installed"

short_timer 62

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/night.raw" start --scenes "$work/scenes" \
    --clock 2026-06-21T23:00:00
sleep 3
xdotool key f                # white noise: a steady level, so every step is the fade's
sleep 2
xdotool key F6               # the timer: the fade from 2 s, silence from 62 s
sleep 68
quit

python3 - "$work/night.raw" "$e2e_dir" <<'PY' || fail "the timer's end is not a smooth fade to silence"
import sys
sys.path.insert(0, sys.argv[2])
from disk_levels import levels as read_levels
levels = read_levels(sys.argv[1])
full = sorted(levels[40:60])[10]  # the white noise before the fade, a median
begin = next(i for i in range(60, len(levels)) if levels[i] < full - 1.5)
end = next(i for i in range(begin, len(levels)) if levels[i] < full - 60)
worst = max(levels[i] - levels[i + 1] for i in range(begin - 20, end))
after = max(levels[end:])
quiet = max(levels[-20:])
print(f"full {full:.1f} dBFS, fade {begin / 10:.1f}-{end / 10:.1f} s, largest 100 ms fall "
      f"{worst:.2f} dB, loudest after it {after:.1f} dBFS, last 2 s at {quiet:.1f} dBFS")
assert full > -50, "no scene was heard before the timer"
assert 45 <= (end - begin) / 10 <= 62, "the fade does not take the timer's last minute"
assert worst <= 1.0, "a step fell by more than 1 dB"
assert after < full - 60, "sound came back after the fade"
assert quiet < -90, "sound after the timer"
PY
echo "sleep fade: ok"
