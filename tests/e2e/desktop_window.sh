#!/usr/bin/env bash
# The program in a real window: sky, scene and menu are drawn; Tab writes a PNG of the window's
# size; a scene key changes the picture; a click on an on-screen button acts like its key;
# Escape exits with status 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

SDL_AUDIODRIVER=dummy start --clock 2026-06-21T12:00:00
sleep 4                      # the title card, then the main scene (nothing covers it)
# Daylight sky at the top, a darker scene below it; a slow build may still show the title card.
for _ in $(seq 40); do
    shot first
    top=$(convert first.png -crop 1280x80+0+0 -colorspace gray -format '%[fx:mean]' info:)
    awk -v m="$top" 'BEGIN { exit !(m > 0.3) }' && break
    sleep 0.25
done
size=$(identify -format '%wx%h' first.png)
[ "$size" = "1280x720" ] || fail "the screenshot is $size, not the window's 1280x720"
awk -v m="$top" 'BEGIN { exit !(m > 0.3) }' || fail "no daylight sky at the top (mean $top)"

xdotool key KP_5             # the blizzard
sleep 2
shot blizzard
differ first blizzard 0.02 || fail "keypad 5 did not change the picture"

# The Weather button sits left on the menu bar; its panel covers the lower middle.
xdotool mousemove --sync 145 676 click 1
sleep 1
shot panel
convert blizzard.png -crop 700x300+290+330 blizzard-middle.png
convert panel.png -crop 700x300+290+330 panel-middle.png
differ blizzard-middle panel-middle 0.02 || fail "clicking the Weather button did not open its panel"
xdotool key z                # the same key closes it again
sleep 1
shot closed
convert closed.png -crop 700x300+290+330 closed-middle.png
differ panel-middle closed-middle 0.02 || fail "Z did not close the weather panel"

quit
echo "desktop window: ok"
