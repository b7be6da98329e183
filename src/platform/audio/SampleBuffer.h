#pragma once

#include <cstddef>
#include <vector>

namespace nh::audio {

// A short interleaved stereo sound held in memory (interface sounds and other one-shots).
struct SampleBuffer {
    float sampleRate = 48000.0f;
    std::vector<float> interleaved;

    std::size_t frames() const { return interleaved.size() / 2; }
    float seconds() const { return static_cast<float>(frames()) / sampleRate; }
};

} // namespace nh::audio
