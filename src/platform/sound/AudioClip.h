#pragma once

#include "platform/scene/Object.h"

#include <string>

namespace nh {

// A sound a source can play, named in the scene file: a calibrated scene ambience
// ({"preset": "Drizzle"}), a loudness-matched mixer layer ({"layer": "rain"}), any synthesised
// generator at a strength ({"generator": "rain", "intensity": 0.5, "gain": -6}) or a short
// interface sound ({"sound": "click"}).
class AudioClip final : public Object {
public:
    std::string name;
    std::string generator;
    float intensity = 0.5f;
    float gainDb = 0;
    std::string preset;
    std::string layer;
    std::string sound;
};

} // namespace nh
