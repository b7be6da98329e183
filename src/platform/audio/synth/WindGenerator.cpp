#include "platform/audio/synth/WindGenerator.h"

namespace nh::audio {

void WindGenerator::onReset(std::uint64_t seed) {
    wind_.reset(seed);
    wind_.control(intensity());
}

void WindGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        wind_.process(left, right);
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
