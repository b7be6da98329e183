/*
 * Keeps the ambience scenes in one constant table, handed out whole as a span or searched by slot
 * name. Both ways give out views into that static table, so nothing is copied and the results stay
 * valid for the whole run.
 */
#include "platform/audio/SceneRoster.h"

#include <algorithm>
#include <array>

namespace nh::audio {
namespace {

// The size must match the list: with a row missing, the array would end in an entry with an empty
// slot and key 0.
constexpr std::array<SceneRoster::Entry, 34> roster{{
    {"Drizzle", 256, "Drizzle"},
    {"ModerateRain", 265, "Rain"},
    {"RainStorm", 264, "Rain storm"},
    {"SnowFlurry", 263, "Snow flurry"},
    {"ModerateSnow", 262, "Snow"},
    {"Blizzard", 261, "Blizzard"},
    {"GentleBreeze", 260, "Breeze"},
    {"ModerateWind", 259, "Wind"},
    {"StrongGale", 258, "Gale"},
    {"Hail", 257, "Hail"},
    {"ModerateHail", 112, "Heavy hail"},
    {"HailStorm", 111, "Hail storm"},
    {"Waterfall", 114, "Waterfall"},
    {"RapidStream", 108, "Stream"},
    {"SeaWaves", 107, "Sea waves"},
    {"BirdChirping", 117, "Birds"},
    {"CroakingFrog", 116, "Frogs"},
    {"WhaleCall", 119, "Whales"},
    {"AutumnLeaves", 105, "Autumn leaves"},
    {"SunShaft", 106, "Forest light"},
    {"NightCrickets", 113, "Crickets"},
    {"CampFire", 121, "Camp fire"},
    {"Jungle", 101, "Jungle"},
    {"TrainJourney", 284, "Train"},
    {"CarJourney", 100, "Car"},
    {"PlaneJourney", 286, "Plane"},
    {"WhiteNoise", 102, "White noise"},
    {"PinkNoise", 283, "Pink noise"},
    {"BrownNoise", 104, "Brown noise"},
    {"DeskFan", 97, "Desk fan"},
    {"Cafe", 103, "Cafe"},
    {"City", 115, "City"},
    {"Heartbeat", 282, "Heartbeat"},
    {"Shower", 285, "Shower"},
}};

} // namespace

std::span<const SceneRoster::Entry> SceneRoster::entries() {
    return roster;
}

const SceneRoster::Entry* SceneRoster::find(std::string_view slot) {
    // An exact, case-sensitive match on the slot alone: "SeaWaves" is found, the title "Sea waves"
    // gives null.
    auto it = std::find_if(roster.begin(), roster.end(),
                           [slot](const Entry& e) { return e.slot == slot; });
    return it == roster.end() ? nullptr : &*it;
}

} // namespace nh::audio
