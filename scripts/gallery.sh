#!/usr/bin/env bash
# Renders a screenshot of every ambience scene into docs/gallery/ under Xvfb.
# Usage: scripts/gallery.sh [path/to/nighthush]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/release/src/nighthush}"
out="$root/docs/gallery"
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

work="$(mktemp -d)"
cd "$work"
SDL_AUDIODRIVER=dummy "$program" --clock "${NH_GALLERY_CLOCK:-2026-06-21T14:00:00}" &
pid=$!
xdotool search --sync --name NightHush >/dev/null
sleep 4
sleep 0.5
xdotool key Home   # hide the menu
for entry in "${scenes[@]}"; do
    name="${entry%%:*}"
    key="${entry##*:}"
    xdotool key "$key"
    sleep 2.5
    rm -f Screenshot.png
    xdotool key Tab
    for _ in $(seq 50); do [ -s Screenshot.png ] && break; sleep 0.1; done
    convert Screenshot.png -resize 640x360 "$out/$name.png"
    echo "$name"
done
xdotool key Escape
wait "$pid"
rm -rf "$work"
