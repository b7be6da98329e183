#pragma once

#include "platform/audio/synth/Generator.h"

#include <array>

namespace nh::audio {

// One control period of stereo sound, for banks of voices that render voice by voice (each
// voice's state stays in registers through its loop) rather than sample by sample.
struct StereoBlock {
    std::array<float, Generator::kControlFrames> left{};
    std::array<float, Generator::kControlFrames> right{};
};

} // namespace nh::audio
