#pragma once

#include "platform/scene/Object.h"

#include <string>

namespace nh {

// A sound a source can play, named in the scene file: an endless synthesised generator
// ({"generator": "rain", "intensity": 0.5}), a calibrated scene preset ({"preset": "Drizzle"})
// or a short interface sound ({"sound": "click"}).
class AudioClip final : public Object {
public:
    std::string name;
    std::string generator;
    float intensity = 0.5f;
    float gainDb = 0;
    std::string preset;
    std::string sound;
};

} // namespace nh
