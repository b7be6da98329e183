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

source "$root/scripts/scene-keys.bash"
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
    for scene in "${scene_keys[@]}"; do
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
