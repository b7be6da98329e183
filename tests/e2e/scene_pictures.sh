#!/usr/bin/env bash
# Every scene key changes the picture: each of the 34 scenes looks different from the one
# before it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# The first scene is already on at start, so the run begins with the second and ends with it.
keys=(KP_9 KP_8 KP_7 KP_6 KP_5 KP_4 KP_3 KP_2 KP_1 p o r l k u t w i j q y e F3 d F5 f F2 h a g s F1 F4 KP_0)

SDL_AUDIODRIVER=dummy start --clock 2026-06-21T11:00:00
sleep 4
xdotool key Home             # hide the menu
sleep 1
shot previous
for key in "${keys[@]}"; do
    xdotool key "$key"
    sleep 2                  # past the transition fade
    shot current
    differ previous current 0.01 || fail "the key $key did not change the picture"
    mv current.png previous.png
done
quit
echo "scene pictures: ok"
