#!/usr/bin/env bash
# Entering and leaving meditation cross-fades: the real program's output (SDL's disk audio
# driver) never drops to near silence between the scene and the music, and B again brings the
# scene from before back.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
command -v python3 >/dev/null || fail "python3 is not installed"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/modes.raw" start --clock 2026-06-21T23:00:00
sleep 3
xdotool key f                # white noise: a steady level to measure against
sleep 4
xdotool key b                # meditation: the noise gives way to the music
sleep 9
xdotool key b                # the session ends: the noise comes back
sleep 5
quit

python3 - "$work/modes.raw" "$e2e_dir" <<'PY' || fail "a change of mode is not a cross-fade"
import sys
sys.path.insert(0, sys.argv[2])
from disk_levels import levels as read_levels
levels = read_levels(sys.argv[1])
heard = [i for i, l in enumerate(levels) if l > -60]
first, last = heard[0], heard[-1]  # the program's first sound and its quitting
# From the noise to the quit: the noise, the music, the noise again, never a gap.
noise = sorted(levels[first + 40:first + 60])[10]
span = range(first + 40, last - 10)
lowest = min(span, key=lambda i: levels[i])
back = sorted(levels[last - 25:last - 10])[7]
print(f"noise {noise:.1f} dBFS, lowest 100 ms {levels[lowest]:.1f} dBFS at {lowest / 10:.1f} s "
      f"({first / 10:.1f}-{last / 10:.1f} s heard), noise again {back:.1f} dBFS")
lowest = levels[lowest]
assert noise > -50, "no scene was heard"
assert lowest > noise - 20, "a gap of near silence between scene and music"
assert abs(back - noise) < 3, "the scene from before did not come back"
PY
echo "mode cross-fade: ok"
