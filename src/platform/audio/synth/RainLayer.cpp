#include "platform/audio/synth/RainLayer.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nh::audio {

namespace {
constexpr float kSmallestDrop = 0.5f; // mm: smaller drops are inaudible singly
constexpr float kLargestDrop = 5.5f;  // mm: larger ones break up as they fall
} // namespace

float RainLayer::rainfallRate(float intensity) {
    return logInterpolate(0.5f, 60.0f, intensity);
}

void RainLayer::prepare(float sampleRate, float controlRate) {
    sampleRate_ = sampleRate;
    drops_.prepare(sampleRate);
    burst_.prepare(2.5f, controlRate);
    wander_.prepare(9.0f, controlRate);
    gust_.prepare(0.45f, controlRate);
    ticks_.prepare(0.003f, sampleRate);
    splats_.prepare(0.012f, sampleRate);
    bubbles_.prepare(sampleRate);
    for (Channel& channel : channels_) {
        channel.air.setCutoff(6000.0f, sampleRate);
    }
    tickTone_.set(4500.0f, 0.6f, sampleRate);
    splatTone_.set(1100.0f, 0.7f, sampleRate);
}

void RainLayer::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x7261696eULL);
    burst_.reset(random_);
    wander_.reset(random_);
    gust_.reset(random_);
    ticks_.clear();
    splats_.clear();
    bubbles_.clear();
    for (Channel& channel : channels_) {
        channel.washHigh.reset();
        channel.air.reset();
    }
    tickTone_.clear();
    splatTone_.clear();
    washLow_.clear();
    settledIntensity_ = -1.0f;
    ticksToRetune_ = kRetuneTicks;
    control(0.5f);
    drops_.reset(random_);
}

void RainLayer::control(float intensity) {
    // What follows from the strength alone is worked out again only when the strength moves.
    if (intensity != settledIntensity_) {
        settledIntensity_ = intensity;
        const float rate = rainfallRate(intensity);
        // Marshall-Palmer: N(D) ~ exp(-4.1 R^-0.21 D): the mean diameter grows slowly with rate.
        sizeScale_ = 1.0f / (4.1f * std::pow(rate, -0.21f));
        dropRate_ = 14.0f * std::pow(rate, 0.85f);
        washLevel_ = gainBetween(-44.0f, -22.0f, intensity);
        dropGain_ = dbToGain(-1.7f + 3.7f * fadeIn(intensity, 0.0f, 0.5f) -
                             6.0f * fadeIn(intensity, 0.5f, 0.9f));
        bubbleChance_ = 0.45f - 0.2f * intensity;
        const float bottom = 220.0f - 170.0f * intensity;
        for (Channel& channel : channels_) {
            channel.washHigh.setCutoff(bottom, sampleRate_);
        }
    }
    // Rainfall arrives in bursts of a few seconds, more marked in light rain.
    const float burst = burst_.advance(random_);
    const float swing = 1.0f + (0.55f - 0.35f * intensity) * burst;
    drops_.setRate(std::max(1.0f, dropRate_ * swing));
    // The wash of distant drops: louder and darker as the rain grows heavier; its top wanders
    // slowly, so it is retuned every few control periods.
    const float wander = wander_.advance(random_);
    if (++ticksToRetune_ >= kRetuneTicks) {
        ticksToRetune_ = 0;
        const float top = (9000.0f - 6500.0f * intensity) * (1.0f + 0.1f * wander);
        washLow_.setLowpass(0, top, 0.5f, sampleRate_);
        washLow_.setLowpass(1, top * 1.04f, 0.5f, sampleRate_);
    }
    washGain_ = washLevel_ * (1.0f + 0.25f * burst + 0.3f * intensity * gust_.advance(random_));
}

void RainLayer::fall() {
    const float diameter =
        std::min(kLargestDrop, kSmallestDrop + random_.exponential(1.0f) * sizeScale_);
    // Impact energy grows with the drop's mass and fall speed; distance spreads the levels.
    const float size = diameter / kLargestDrop;
    const float distance = random_.logRange(2.0f, 12.0f);
    const float amplitude = dropGain_ * std::sqrt(size) / distance;
    const Panner panner = Panner::at(random_.range(-1.0f, 1.0f));
    ticks_.strike(amplitude * (1.2f - size), panner);
    splats_.strike(amplitude * size * 0.6f, panner);
    if (random_.chance(bubbleChance_) && distance < 8.0f) {
        // Larger drops entrain larger bubbles, which ring lower.
        const float radius = std::clamp(0.25f * diameter * random_.range(0.6f, 1.4f), 0.5f, 3.0f);
        bubbles_.trigger({.frequency = 3260.0f / radius,
                          .rise = random_.range(1.3f, 2.2f),
                          .amplitude = amplitude * 0.12f,
                          .decay = random_.range(0.006f, 0.02f),
                          .pan = random_.range(-1.0f, 1.0f)});
    }
}

// Works on local copies of the per-sample state, which the compiler can keep out of memory (the
// output buffer might otherwise alias it); a falling drop writes them back for fall() to use.
void RainLayer::process(float* out, std::size_t frames) {
    Pcg32 random = random_;
    std::array<Channel, 2> channels = channels_;
    StereoBandPass tickTone = tickTone_;
    StereoBandPass splatTone = splatTone_;
    StereoBiquad washLow = washLow_;
    ImpactBus ticks = ticks_;
    ImpactBus splats = splats_;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (drops_.tick(random)) {
            random_ = random;
            ticks_ = ticks;
            splats_ = splats;
            fall();
            random = random_;
            ticks = ticks_;
            splats = splats_;
        }
        std::array<float, 2> noise{};
        random.bipolarPair(noise[0], noise[1]);
        const StereoSample tick =
            tickTone.process(StereoSample{noise[0] * ticks.left(), noise[1] * ticks.right()});
        const StereoSample splat =
            splatTone.process(StereoSample{noise[1] * splats.left(), noise[0] * splats.right()});
        const StereoSample wash = washLow.process(StereoSample{noise[0], noise[1]});
        std::array<float, 2> sample{};
        for (std::size_t side = 0; side < 2; ++side) {
            Channel& channel = channels[side];
            sample[side] = washGain_ * channel.washHigh.highpass(wash[side]);
            // Air and distance soften the top octave of the impacts, and with it their
            // inter-sample peaks.
            sample[side] += channel.air.lowpass(tick[side]);
            sample[side] += splat[side];
        }
        ticks.advance();
        splats.advance();
        bubbles_.process(sample[0], sample[1]);
        out[2 * frame] += sample[0];
        out[2 * frame + 1] += sample[1];
    }
    random_ = random;
    channels_ = channels;
    tickTone_ = tickTone;
    splatTone_ = splatTone;
    washLow_ = washLow;
    ticks_ = ticks;
    splats_ = splats;
}

} // namespace nh::audio
