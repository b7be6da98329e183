/*
 * Sums four filtered noises and four engine harmonics into a stereo cabin sound. onControl sets
 * the slow values (firing frequency, tyre and wind gains) from random drifts, and onRender reads
 * them for each sample. Only the tyre noise differs between the ears; road, engine and wind are
 * computed once and added to both before each ear's low-pass. All randomness comes from random_,
 * so reordering the draws changes the result for a seed.
 */
#include "platform/audio/synth/CarGenerator.h"

#include <initializer_list>

#include "platform/audio/synth/blocks/FastSine.h"

namespace nh::audio {

namespace {
constexpr float kCruiseRpm = 2200.0f;
constexpr float kCylinders = 4.0f;
// Heard through the bulkhead the firing tone is faint beside the tyres: no hum lines.
constexpr std::array<float, 4> kHarmonicGains = {0.008f, 0.01f, 0.006f, 0.004f};
} // namespace

void CarGenerator::onPrepare() {
    tyreNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    tyreNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    windNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    roadNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    roadFilter_.setLowpass(160.0f, 0.8f, sampleRate());
    tyreHighLeft_.setHighpass(300.0f, 0.7f, sampleRate());
    tyreHighRight_.setHighpass(300.0f, 0.7f, sampleRate());
    tyreLowLeft_.setLowpass(1500.0f, 0.7f, sampleRate());
    tyreLowRight_.setLowpass(1500.0f, 0.7f, sampleRate());
    windFilter_.setHighpass(2000.0f, 0.7f, sampleRate());
    rpmDrift_.prepare(1.5f, controlRate());
    roadDrift_.prepare(8.0f, controlRate());
    windDrift_.prepare(4.0f, controlRate());
    cabinLeft_.setCutoff(3000.0f, sampleRate());
    cabinRight_.setCutoff(3000.0f, sampleRate());
}

void CarGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x63617221ULL);
    tyreNoiseLeft_.reset();
    tyreNoiseRight_.reset();
    windNoise_.reset();
    roadNoise_.reset();
    roadFilter_.clear();
    for (Biquad* filter :
         {&tyreHighLeft_, &tyreHighRight_, &tyreLowLeft_, &tyreLowRight_, &windFilter_}) {
        filter->clear();
    }
    rpmDrift_.reset(random_);
    roadDrift_.reset(random_);
    windDrift_.reset(random_);
    firingPhase_ = 0.0f;
    cabinLeft_.reset();
    cabinRight_.reset();
    // Sets the gains and the firing increment from the drifts just reset, so the first rendered
    // sample does not use zeros or values from an earlier run.
    onControl();
}

void CarGenerator::onControl() {
    const float rpm = kCruiseRpm * (1.0f + 0.03f * rpmDrift_.advance(random_));
    // A four-stroke cylinder fires once every two turns: 2200 rpm / 60 * 4 / 2 is about 73.3
    // firings a second, stored as cycles per sample.
    firingIncrement_ = rpm / 60.0f * kCylinders / 2.0f / sampleRate();
    tyreGain_ = 0.5f * (1.0f + 0.2f * roadDrift_.advance(random_));
    windGain_ = 0.05f * (1.0f + 0.3f * windDrift_.advance(random_));
}

void CarGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        firingPhase_ = advancePhase(firingPhase_, firingIncrement_);
        float engine = 0.0f;
        for (std::size_t h = 0; h < kHarmonics; ++h) {
            // Subtracting the whole part keeps the phase below one cycle: 0.4 times 3 is 1.2,
            // which becomes 0.2. Whole multiples stay continuous when firingPhase_ wraps.
            const float harmonicPhase = firingPhase_ * static_cast<float>(h + 1);
            engine += kHarmonicGains[h] *
                      fastSine(harmonicPhase - static_cast<float>(static_cast<int>(harmonicPhase)));
        }
        const float wind = windGain_ * windFilter_.process(windNoise_.next(random_));
        // The body booms with the road's unevenness below the tyre roar.
        const float road = 0.3f * tyreGain_ * roadFilter_.process(roadNoise_.next(random_));
        // A high-pass at 300 Hz followed by a low-pass at 1500 Hz leaves the tyre band.
        const float left =
            tyreGain_ * tyreLowLeft_.process(tyreHighLeft_.process(tyreNoiseLeft_.next(random_)));
        const float right = tyreGain_ * tyreLowRight_.process(
                                            tyreHighRight_.process(tyreNoiseRight_.next(random_)));
        out[2 * i] = cabinLeft_.lowpass(left + road + engine + wind);
        out[2 * i + 1] = cabinRight_.lowpass(right + road + engine + wind);
    }
}

} // namespace nh::audio
