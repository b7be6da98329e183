#!/usr/bin/env bash
# The 34 scene pictures: by day and at midnight every scene's screenshot differs from every
# other scene's, and at midnight each one's mean grey level suits a dark bedroom (10-60 of 255).
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# The first scene is already on at start; its key comes last and selects it again.
names=(ModerateRain RainStorm SnowFlurry ModerateSnow Blizzard GentleBreeze ModerateWind StrongGale
       Hail ModerateHail HailStorm Waterfall RapidStream SeaWaves BirdChirping CroakingFrog WhaleCall
       AutumnLeaves SunShaft NightCrickets CampFire Jungle TrainJourney CarJourney PlaneJourney
       WhiteNoise PinkNoise BrownNoise DeskFan Cafe City Heartbeat Shower Drizzle)
keys=(KP_9 KP_8 KP_7 KP_6 KP_5 KP_4 KP_3 KP_2 KP_1 p o r l k u t w i j q y e F3 d F5 f F2 h a g s F1 F4 KP_0)

# visit LABEL CLOCK: one screenshot of every scene, as LABEL-<scene>.png.
visit() {
    SDL_AUDIODRIVER=dummy start --clock "$2"
    sleep 4
    xdotool key Home             # hide the menu
    sleep 1
    for i in "${!keys[@]}"; do
        xdotool key "${keys[$i]}"
        sleep 2                  # past the transition fade
        shot "$1-${names[$i]}"
    done
    quit
}

# all_differ LABEL: no two scenes of a visit look alike.
all_differ() {
    local a b
    for ((a = 0; a < ${#names[@]}; a++)); do
        for ((b = a + 1; b < ${#names[@]}; b++)); do
            differ "$1-${names[$a]}" "$1-${names[$b]}" 0.02 ||
                fail "$1: ${names[$a]} and ${names[$b]} look alike"
        done
    done
}

visit noon 2026-06-21T12:30:00
all_differ noon

visit night 2026-06-21T00:30:00
all_differ night
for name in "${names[@]}"; do
    grey=$(convert "night-$name.png" -colorspace gray -format '%[fx:255*mean]' info:)
    awk -v g="$grey" 'BEGIN { exit !(g >= 10 && g <= 60) }' ||
        fail "at midnight $name has a mean grey level of $grey (10-60 suits a dark room)"
done
echo "scene pictures: ok"
