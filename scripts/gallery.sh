#!/usr/bin/env bash
# Renders a screenshot of every ambience scene by day and by night into docs/gallery/ under
# Xvfb, as <Scene>-day.png and <Scene>-night.png.
# Usage: scripts/gallery.sh [path/to/nighthush]
#   NH_GALLERY_OUT     another folder to write to
#   NH_GALLERY_SCENES  a space-separated subset of scene names
#   NH_GALLERY_TIMES   "label=clock" pairs (default "day=...T13:00 night=...T00:30")
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$root/build/release/src/nighthush}")"
out="$(realpath -m "${NH_GALLERY_OUT:-$root/docs/gallery}")"
mkdir -p "$out"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "$0" "$program"
fi

# Scene name and the key that selects it, as xdotool names it.
scenes=(
    Drizzle:KP_0 ModerateRain:KP_9 RainStorm:KP_8 SnowFlurry:KP_7 ModerateSnow:KP_6 Blizzard:KP_5
    GentleBreeze:KP_4 ModerateWind:KP_3 StrongGale:KP_2 Hail:KP_1 ModerateHail:p HailStorm:o
    Waterfall:r RapidStream:l SeaWaves:k BirdChirping:u CroakingFrog:t WhaleCall:w AutumnLeaves:i
    SunShaft:j NightCrickets:q CampFire:y Jungle:e TrainJourney:F3 CarJourney:d PlaneJourney:F5
    WhiteNoise:f PinkNoise:F2 BrownNoise:h DeskFan:a Cafe:g City:s Heartbeat:F1 Shower:F4
)
wanted=" ${NH_GALLERY_SCENES:-} "

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
for entry in ${NH_GALLERY_TIMES:-day=2026-06-21T13:00:00 night=2026-06-21T00:30:00}; do
    label="${entry%%=*}"
    SDL_AUDIODRIVER=dummy "$program" --clock "${entry#*=}" &
    pid=$!
    xdotool search --sync --name NightHush >/dev/null
    sleep 4
    xdotool key Home   # hide the menu
    for scene in "${scenes[@]}"; do
        name="${scene%%:*}"
        [ "$wanted" = "  " ] || [[ "$wanted" == *" $name "* ]] || continue
        xdotool key "${scene##*:}"
        # Past the cross-fade and past the note that the last screenshot was saved.
        sleep 4.5
        rm -f Screenshot.png
        xdotool key Tab
        for _ in $(seq 50); do [ -s Screenshot.png ] && break; sleep 0.1; done
        convert Screenshot.png -resize 640x360 "$out/$name-$label.png"
        echo "$name-$label"
    done
    xdotool key Escape
    wait "$pid"
done
