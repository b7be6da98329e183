/*
 * Filters white noise into a roar and a splash band at each side and lays bubbles over them.
 * Randomly timed strikes raise the splash level on the side they are panned to, while slow drifts
 * move the band gains at control rate. In the levels, drifts and gains, index 0 is the roar and
 * index 1 the splash.
 */
#include "platform/audio/synth/WaterfallGenerator.h"

#include "platform/audio/synth/blocks/Decibels.h"

namespace nh::audio {

namespace {
// Roar and splash levels.
constexpr std::array<float, 2> kBandLevelsDb = {-7.0f, -6.0f};
} // namespace

void WaterfallGenerator::onPrepare() {
    for (std::size_t side = 0; side < 2; ++side) {
        Channel& channel = channels_[side];
        // The right side is tuned 6% higher, its roar at 402.8 Hz against 380 Hz, so the sides
        // differ in colour.
        const float detune = side == 0 ? 1.0f : 1.06f;
        channel.roar.set(380.0f * detune, 0.9f, sampleRate());
        channel.splash.set(1300.0f * detune, 1.0f, sampleRate());
    }
    // Unequal periods keep the two bands from swelling in step.
    const std::array<float, kBands> periods = {11.0f, 7.0f};
    for (std::size_t band = 0; band < kBands; ++band) {
        drifts_[band].prepare(periods[band], controlRate());
    }
    strikeClock_.prepare(sampleRate());
    strikeClock_.setRate(250.0f);
    strikes_.prepare(0.015f, sampleRate());
    bubbles_.prepare(sampleRate());
    bubbles_.setSizes({.smallest = 0.65f, .largest = 5.0f, .skew = 1.3f});
    bubbles_.setRate(450.0f);
    bubbles_.setLongestRing(0.04f);
    bubbles_.setLevel(0.06f);
}

void WaterfallGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66616c6cULL);
    for (Channel& channel : channels_) {
        channel.roar.clear();
        channel.splash.clear();
    }
    for (SlowDrift& drift : drifts_) {
        drift.reset(random_);
    }
    bubbles_.reset(random_);
    strikes_.clear();
    strikeClock_.reset(random_);
    // The gains start at zero and outlive a reset, so they are set here from the freshly reset
    // drifts.
    onControl();
}

void WaterfallGenerator::onControl() {
    for (std::size_t band = 0; band < kBands; ++band) {
        // A drift of 1 lifts the roar from -7 to -5.5 dB.
        gains_[band] = dbToGain(kBandLevelsDb[band] + 1.5f * drifts_[band].advance(random_));
    }
}

void WaterfallGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        bubbles_.process(random_, left, right);
        if (strikeClock_.tick(random_)) {
            strikes_.strike(random_.logRange(0.05f, 0.6f), Panner::at(random_.bipolar()));
        }
        std::array<float, 2> noise{};
        random_.bipolarPair(noise[0], noise[1]);
        for (std::size_t side = 0; side < 2; ++side) {
            Channel& channel = channels_[side];
            const float white = noise[side];
            // Both bands of a side filter the same white sample; the 0.8 keeps the splash sounding
            // between strikes.
            const float sample = gains_[0] * channel.roar.process(white) +
                                 gains_[1] *
                                     (0.8f + (side == 0 ? strikes_.left() : strikes_.right())) *
                                     channel.splash.process(white);
            out[2 * i + side] = sample + (side == 0 ? left : right);
        }
        // Advance once per frame, after both sides have read the bus, or they would hear different
        // moments of a strike.
        strikes_.advance();
    }
}

} // namespace nh::audio
