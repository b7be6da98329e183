#include "platform/audio/synth/FanGenerator.h"

#include "platform/audio/synth/FastSine.h"

namespace nh::audio {

namespace {
constexpr float kBlades = 5.0f;
constexpr float kRpm = 720.0f;
constexpr float kHumHz = 100.0f;
} // namespace

void FanGenerator::onPrepare() {
    noiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    noiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    turbulenceLeft_.setBandpass(900.0f, 0.5f, sampleRate());
    turbulenceRight_.setBandpass(1000.0f, 0.5f, sampleRate());
    wobble_.prepare(6.0f, controlRate());
}

void FanGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66616e21ULL);
    noiseLeft_.reset();
    noiseRight_.reset();
    turbulenceLeft_.clear();
    turbulenceRight_.clear();
    wobble_.reset(random_);
    bladePhase_ = 0.0f;
    humPhase_ = 0.0f;
    onControl();
}

void FanGenerator::onControl() {
    const float rpm = kRpm * (1.0f + 0.01f * wobble_.advance(random_));
    bladeIncrement_ = kBlades * rpm / 60.0f / sampleRate();
}

void FanGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        bladePhase_ = advancePhase(bladePhase_, bladeIncrement_);
        humPhase_ = advancePhase(humPhase_, kHumHz / sampleRate());
        const float blade = fastSine(bladePhase_);
        const float tone = 0.05f * blade +
                           0.02f * fastSine(advancePhase(bladePhase_, bladePhase_)) +
                           0.008f * fastSine(advancePhase(bladePhase_, 2.0f * bladePhase_));
        const float modulation = 1.0f + 0.25f * blade;
        const float hum = 0.004f * fastSine(humPhase_);
        out[2 * i] =
            tone + hum + 0.4f * modulation * turbulenceLeft_.process(noiseLeft_.next(random_));
        out[2 * i + 1] =
            tone + hum + 0.4f * modulation * turbulenceRight_.process(noiseRight_.next(random_));
    }
}

} // namespace nh::audio
