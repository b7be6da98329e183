#pragma once

#include "platform/device/OutputFade.h"

#include <algorithm>

namespace nh {

// The global state of the audio output: it lasts for the run and acts on every sound at once.
// The volume keys keep the master volume within 0 to 1; the sleep fader's level multiplies it.
struct AudioOutput {
    float masterVolume = 1;
    bool paused = false;
    OutputFade fade;

    float gain(double now) const { return std::clamp(masterVolume, 0.0f, 1.0f) * fade.level(now); }
};

} // namespace nh
