# Every built-in scene and the key that selects it, as xdotool names it ("Name:key"), in the
# order of the scene list. Sourced by the scripts that drive the real program.
# shellcheck disable=SC2034
scene_keys=(
    Drizzle:KP_0 ModerateRain:KP_9 RainStorm:KP_8 SnowFlurry:KP_7 ModerateSnow:KP_6 Blizzard:KP_5
    GentleBreeze:KP_4 ModerateWind:KP_3 StrongGale:KP_2 Hail:KP_1 ModerateHail:p HailStorm:o
    Waterfall:r RapidStream:l SeaWaves:k BirdChirping:u CroakingFrog:t WhaleCall:w AutumnLeaves:i
    SunShaft:j NightCrickets:q CampFire:y Jungle:e TrainJourney:F3 CarJourney:d PlaneJourney:F5
    WhiteNoise:f PinkNoise:F2 BrownNoise:h DeskFan:a Cafe:g City:s Heartbeat:F1 Shower:F4
)
