/*
 * Builds a fan sound from a tone both channels share and band-passed pink noise that each channel
 * draws for itself. onControl() turns two slow drifts into phase steps per sample; onRender() adds
 * up those steps, so a change of speed bends the pitch without a jump in the waveform. Noise and
 * drifts draw from the one random_, so the order of the draws is part of what a seed sounds like.
 */
#include "platform/audio/synth/FanGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <array>

namespace nh::audio {

namespace {
// Levels of the blade-pass harmonics 1..6: the fundamental is weak from a small fan.
constexpr std::array<float, 6> kHarmonics = {0.004f, 0.012f, 0.02f, 0.018f, 0.012f, 0.007f};
} // namespace

void FanGenerator::onPrepare() {
    noiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    noiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    turbulenceLeft_.setBandpass(550.0f, 0.5f, sampleRate());
    turbulenceRight_.setBandpass(620.0f, 0.5f, sampleRate());
    lowCutLeft_.setHighpass(150.0f, 0.7f, sampleRate());
    lowCutRight_.setHighpass(150.0f, 0.7f, sampleRate());
    wobble_.prepare(6.0f, controlRate());
    beatDrift_.prepare(15.0f, controlRate());
}

void FanGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66616e21ULL);
    noiseLeft_.reset();
    noiseRight_.reset();
    turbulenceLeft_.clear();
    turbulenceRight_.clear();
    lowCutLeft_.clear();
    lowCutRight_.clear();
    wobble_.reset(random_);
    beatDrift_.reset(random_);
    bladePhase_ = 0.0f;
    resonancePhase_ = 0.0f;
    onControl();
}

void FanGenerator::onControl() {
    const float rpm = kRpm * (1.0f + 0.01f * wobble_.advance(random_));
    // At the nominal speed 5 * 1250 / 60 gives about 104.2 Hz.
    const float bladeHz = kBlades * rpm / 60.0f;
    bladeIncrement_ = bladeHz / sampleRate();
    const float beatHz = 2.5f + 1.5f * beatDrift_.advance(random_);
    // Tied to three times the blade rate, so the beat keeps its own pace while the speed wobbles:
    // 312.5 Hz plus 2.5 at mid-drift.
    resonanceIncrement_ = (3.0f * bladeHz + beatHz) / sampleRate();
}

void FanGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        bladePhase_ = advancePhase(bladePhase_, bladeIncrement_);
        resonancePhase_ = advancePhase(resonancePhase_, resonanceIncrement_);
        float tone = 0.016f * fastSine(resonancePhase_);
        float harmonicPhase = bladePhase_;
        for (const float level : kHarmonics) {
            tone += level * fastSine(harmonicPhase);
            // Adding the blade phase once per pass yields its multiples without separate counters:
            // 0.3 gives 0.3, 0.6, 0.9, then 0.2.
            harmonicPhase = advancePhase(harmonicPhase, bladePhase_);
        }
        const float modulation = 1.0f + 0.2f * fastSine(bladePhase_);
        const float left = 0.25f * modulation * turbulenceLeft_.process(noiseLeft_.next(random_));
        const float right =
            0.25f * modulation * turbulenceRight_.process(noiseRight_.next(random_));
        out[2 * i] = lowCutLeft_.process(tone + left);
        out[2 * i + 1] = lowCutRight_.process(tone + right);
    }
}

} // namespace nh::audio
