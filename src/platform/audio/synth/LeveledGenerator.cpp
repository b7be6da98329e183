#include "platform/audio/synth/LeveledGenerator.h"

#include "platform/audio/synth/Decibels.h"
#include "platform/audio/synth/SoftLimiter.h"

namespace nh::audio {

LeveledGenerator::LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb)
    : inner_(std::move(inner)), gain_(dbToGain(gainDb)) {}

void LeveledGenerator::onPrepare() {
    inner_->prepare(sampleRate());
}

void LeveledGenerator::onRender(float* out, std::size_t frames) {
    inner_->render(out, frames);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        out[i] = SoftLimiter::apply(out[i] * gain_);
    }
}

} // namespace nh::audio
