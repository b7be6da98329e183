/*
 * Layers rain and thunder in one buffer, with the intensity setting the strength of both at each
 * control step.
 */
#include "platform/audio/synth/RainGenerator.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>

namespace nh::audio {

void RainGenerator::onPrepare() {
    rain_.prepare(sampleRate(), controlRate());
    thunder_.prepare(sampleRate());
    thunder_.setBedLevel(0.05f);
}

void RainGenerator::onReset(std::uint64_t seed) {
    rain_.reset(seed);
    thunder_.reset(seed + 1);
    onControl();
}

void RainGenerator::onControl() {
    rain_.control(intensity());
    thunderLevel_ = 0.25f * fadeIn(intensity(), 0.75f, 0.95f);
    thunder_.setLevel(thunderLevel_);
}

void RainGenerator::onRender(float* out, std::size_t frames) {
    // RainLayer::process() adds to the buffer, so old contents would otherwise leak into the
    // output.
    std::fill(out, out + 2 * frames, 0.0f);
    rain_.process(out, frames);
    // At zero level the thunder is not processed.
    if (thunderLevel_ > 0.0f) {
        for (std::size_t i = 0; i < frames; ++i) {
            thunder_.process(out[2 * i], out[2 * i + 1]);
        }
    }
}

} // namespace nh::audio
