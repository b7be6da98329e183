#pragma once

#include <span>
#include <string_view>

namespace nh::audio {

// What each ambience scene plays: a generator kind at a strength.
struct ScenePreset {
    std::string_view scene;
    std::string_view kind;
    float intensity;
};

std::span<const ScenePreset> scenePresets();
// nullptr for an unknown scene name (names are case-sensitive, as the scenes spell them).
const ScenePreset* findScenePreset(std::string_view scene);

// The kinds the sound mixer offers as layers, each played at its middle strength.
std::span<const std::string_view> mixerLayerKinds();
inline constexpr float kMixerLayerIntensity = 0.5f;

} // namespace nh::audio
