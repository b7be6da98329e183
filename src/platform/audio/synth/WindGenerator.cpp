/*
 * Sets the gusting wind from the current intensity and clears the buffer before the wind is
 * processed into it.
 */
#include "platform/audio/synth/WindGenerator.h"

#include <algorithm>

namespace nh::audio {

void WindGenerator::onReset(std::uint64_t seed) {
    wind_.reset(seed);
    wind_.control(intensity());
}

void WindGenerator::onRender(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    wind_.process(out, frames);
}

} // namespace nh::audio
