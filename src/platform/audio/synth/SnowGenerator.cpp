#include "platform/audio/synth/SnowGenerator.h"

#include "platform/audio/synth/Decibels.h"

namespace nh::audio {

void SnowGenerator::onPrepare() {
    wind_.prepare(sampleRate(), controlRate());
    ticks_.prepare(sampleRate());
    ice_.prepare(sampleRate());
    hissNoiseLeft_.prepare(ColouredNoise::Colour::White, sampleRate());
    hissNoiseRight_.prepare(ColouredNoise::Colour::White, sampleRate());
    hissLeft_.setBandpass(5000.0f, 0.8f, sampleRate());
    hissRight_.setBandpass(5400.0f, 0.8f, sampleRate());
}

void SnowGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x736e6f77ULL);
    wind_.reset(seed + 1);
    ice_.clear();
    hissNoiseLeft_.reset();
    hissNoiseRight_.reset();
    hissLeft_.clear();
    hissRight_.clear();
    onControl();
    ticks_.reset(random_);
}

void SnowGenerator::onControl() {
    const float level = intensity();
    wind_.setMuffle(400.0f + 1100.0f * level);
    const float gust = wind_.control(0.1f + 0.9f * level);
    ticks_.setRate(logInterpolate(2.0f, 12.0f, level));
    tickGain_ = gainBetween(-34.0f, -28.0f, level);
    hissGain_ = 0.25f * fadeIn(level, 0.6f, 1.0f) * (0.2f + gust * gust);
}

void SnowGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        wind_.process(left, right);
        if (ticks_.tick(random_)) {
            ice_.trigger({.amplitude = tickGain_ * random_.range(0.3f, 1.0f),
                          .attack = 0.0f,
                          .decay = random_.range(0.001f, 0.004f),
                          .centre = random_.range(2000.0f, 6000.0f),
                          .q = 4.0f,
                          .pan = random_.range(-0.8f, 0.8f)});
        }
        ice_.process(random_, left, right);
        if (hissGain_ > 0.0f) {
            left += hissGain_ * hissLeft_.process(hissNoiseLeft_.next(random_));
            right += hissGain_ * hissRight_.process(hissNoiseRight_.next(random_));
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
