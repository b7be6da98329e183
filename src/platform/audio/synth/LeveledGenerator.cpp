#include "platform/audio/synth/LeveledGenerator.h"

#include "platform/audio/synth/Decibels.h"
#include "platform/audio/synth/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

LeveledGenerator::LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb)
    : inner_(std::move(inner)), gain_(dbToGain(gainDb)) {}

void LeveledGenerator::onPrepare() {
    inner_->prepare(sampleRate());
}

void LeveledGenerator::onRender(float* out, std::size_t frames) {
    inner_->render(out, frames);
    // Most blocks never reach the limiter's knee: find that out first, in a loop the compiler
    // vectorises, and shape only the blocks that need it (the same result either way).
    float peak = 0.0f;
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        out[i] *= gain_;
        peak = std::max(peak, std::fabs(out[i]));
    }
    if (peak > SoftLimiter::kKnee) {
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            out[i] = SoftLimiter::apply(out[i]);
        }
    }
}

} // namespace nh::audio
