#include "platform/audio/synth/HailGenerator.h"

#include "platform/audio/synth/Decibels.h"

namespace nh::audio {

void HailGenerator::onPrepare() {
    rain_.prepare(sampleRate(), controlRate());
    collisions_.prepare(sampleRate());
    clicks_.prepare(sampleRate());
    resonances_.prepare(sampleRate());
}

void HailGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6861696cULL);
    rain_.reset(seed + 1);
    clicks_.clear();
    resonances_.clear();
    onControl();
    collisions_.reset(random_);
}

void HailGenerator::onControl() {
    collisions_.setRate(logInterpolate(5.0f, 1000.0f, intensity()));
    stoneGain_ = gainBetween(-12.0f, -16.0f, intensity());
    rain_.control(0.5f * intensity());
    rainGain_ = 1.0f;
}

void HailGenerator::collide() {
    const float amplitude = stoneGain_ * random_.logRange(0.1f, 1.0f);
    const float pan = random_.range(-0.9f, 0.9f);
    clicks_.trigger({.amplitude = amplitude,
                     .attack = 0.0f,
                     .decay = random_.range(0.0004f, 0.0015f),
                     .centre = random_.range(2500.0f, 7000.0f),
                     .q = 0.8f,
                     .pan = pan});
    // In a storm the quieter stones only click: their ringing would be lost in the others'.
    if (amplitude < stoneGain_ * 0.3f * intensity()) {
        return;
    }
    const bool metal = random_.chance(0.15f);
    const float base = metal ? random_.range(1000.0f, 4000.0f) : random_.range(2000.0f, 8000.0f);
    const int partials = random_.chance(0.5f) ? 2 : 3;
    for (int partial = 0; partial < partials; ++partial) {
        const float ratio = 1.0f + static_cast<float>(partial) * random_.range(0.9f, 1.7f);
        resonances_.trigger(
            {.frequency = base * ratio,
             .glide = 1.0f,
             .amplitude = amplitude * (metal ? 0.3f : 0.2f) / static_cast<float>(partial + 1),
             .attack = 0.0f,
             .decay = metal ? random_.range(0.02f, 0.08f) : random_.range(0.004f, 0.012f),
             .pan = pan});
    }
}

void HailGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        float rainLeft = 0.0f;
        float rainRight = 0.0f;
        rain_.process(rainLeft, rainRight);
        if (collisions_.tick(random_)) {
            collide();
        }
        clicks_.process(random_, left, right);
        resonances_.process(left, right);
        out[2 * i] = left + rainGain_ * rainLeft;
        out[2 * i + 1] = right + rainGain_ * rainRight;
    }
}

} // namespace nh::audio
