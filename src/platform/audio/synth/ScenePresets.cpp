/*
 * Holds the fixed tables that tie scene names to a generator kind and strength, and that list the
 * mixer's layers. Callers get views and pointers into these tables, not copies. The tables have
 * static storage, so the results stay valid for the whole run and need no freeing.
 */
#include "platform/audio/synth/ScenePresets.h"

#include <algorithm>
#include <array>

namespace nh::audio {

namespace {

// Strengths shared by the weather kinds, so that one kind serves three scenes: "rain" plays as
// Drizzle at 0.15, ModerateRain at 0.5 and RainStorm at 0.9.
constexpr float kLight = 0.15f;
constexpr float kModerate = 0.5f;
constexpr float kStrong = 0.9f;
constexpr float kFixed = 0.5f; // kinds without strengths

// The array's size follows from its rows, so a new scene needs only a new row. Scene names should
// stay unique, because the lookup stops at the first match.
constexpr std::array kPresets = {
    ScenePreset{"Drizzle", "rain", kLight},
    ScenePreset{"ModerateRain", "rain", kModerate},
    ScenePreset{"RainStorm", "rain", kStrong},
    ScenePreset{"SnowFlurry", "snow", kLight},
    ScenePreset{"ModerateSnow", "snow", kModerate},
    ScenePreset{"Blizzard", "snow", kStrong},
    ScenePreset{"GentleBreeze", "wind", kLight},
    ScenePreset{"ModerateWind", "wind", kModerate},
    ScenePreset{"StrongGale", "wind", kStrong},
    ScenePreset{"Hail", "hail", kLight},
    ScenePreset{"ModerateHail", "hail", kModerate},
    ScenePreset{"HailStorm", "hail", kStrong},
    ScenePreset{"Waterfall", "waterfall", kFixed},
    ScenePreset{"RapidStream", "stream", kFixed},
    ScenePreset{"SeaWaves", "sea", kFixed},
    ScenePreset{"BirdChirping", "birds", kFixed},
    ScenePreset{"CroakingFrog", "frogs", kFixed},
    ScenePreset{"WhaleCall", "whales", kFixed},
    ScenePreset{"AutumnLeaves", "leaves", kFixed},
    ScenePreset{"SunShaft", "sunshaft", kFixed},
    ScenePreset{"NightCrickets", "crickets", kFixed},
    ScenePreset{"CampFire", "fire", kFixed},
    ScenePreset{"Jungle", "jungle", kFixed},
    ScenePreset{"TrainJourney", "train", kFixed},
    ScenePreset{"CarJourney", "car", kFixed},
    ScenePreset{"PlaneJourney", "plane", kFixed},
    ScenePreset{"WhiteNoise", "white", kFixed},
    ScenePreset{"PinkNoise", "pink", kFixed},
    ScenePreset{"BrownNoise", "brown", kFixed},
    ScenePreset{"DeskFan", "fan", kFixed},
    ScenePreset{"Cafe", "cafe", kFixed},
    ScenePreset{"City", "city", kFixed},
    ScenePreset{"Heartbeat", "heartbeat", kFixed},
    ScenePreset{"Shower", "shower", kFixed},
};

// The size is written out here: a new layer needs a higher count, and a count above the number of
// names would leave empty names at the end. Layer kinds need not occur in the presets; "thunder"
// and "waves" do not.
constexpr std::array<std::string_view, 8> kMixerLayers = {"rain", "wind",  "thunder",  "birds",
                                                          "fire", "waves", "crickets", "cafe"};

} // namespace

std::span<const ScenePreset> scenePresets() {
    return kPresets;
}

const ScenePreset* findScenePreset(std::string_view scene) {
    // A linear search by exact name; an empty name matches no row and so gives nullptr.
    const auto* found =
        std::find_if(kPresets.begin(), kPresets.end(),
                     [scene](const ScenePreset& preset) { return preset.scene == scene; });
    return found == kPresets.end() ? nullptr : found;
}

std::span<const std::string_view> mixerLayerKinds() {
    return kMixerLayers;
}

} // namespace nh::audio
