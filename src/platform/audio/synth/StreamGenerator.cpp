#include "platform/audio/synth/StreamGenerator.h"

#include <algorithm>

namespace nh::audio {

void StreamGenerator::onPrepare() {
    bubbleClock_.prepare(sampleRate());
    bubbles_.prepare(sampleRate());
    clustering_.prepare(0.4f, controlRate());
    gurgleDrift_.prepare(0.6f, controlRate());
    flowDrift_.prepare(5.0f, controlRate());
    gurgleNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    gurgleNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    bedNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    bed_.setLowpass(700.0f, 0.7f, sampleRate());
}

void StreamGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x73747265ULL);
    bubbles_.clear();
    clustering_.reset(random_);
    gurgleDrift_.reset(random_);
    flowDrift_.reset(random_);
    gurgleNoiseLeft_.reset();
    gurgleNoiseRight_.reset();
    bedNoise_.reset();
    gurgleLeft_.clear();
    gurgleRight_.clear();
    bed_.clear();
    onControl();
    bubbleClock_.reset(random_);
}

void StreamGenerator::onControl() {
    const float cluster = 0.5f + 0.5f * clustering_.advance(random_);
    bubbleClock_.setRate(50.0f + 250.0f * cluster * cluster);
    const float wander = gurgleDrift_.advance(random_);
    gurgleLeft_.setBandpass(450.0f + 250.0f * wander, 3.0f, sampleRate());
    gurgleRight_.setBandpass(520.0f - 220.0f * wander, 3.0f, sampleRate());
    gurgleGain_ = 0.5f + 0.15f * flowDrift_.advance(random_);
}

void StreamGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        if (bubbleClock_.tick(random_)) {
            const float size = random_.uniform();
            bubbles_.trigger({.frequency = 300.0f * std::pow(2000.0f / 300.0f, size),
                              .glide = random_.range(1.1f, 1.6f),
                              .amplitude = random_.logRange(0.01f, 0.06f),
                              .attack = 0.0005f,
                              .decay = std::clamp(0.04f - 0.03f * size, 0.008f, 0.04f),
                              .pan = random_.range(-0.8f, 0.8f)});
        }
        bubbles_.process(left, right);
        const float bed = 0.15f * bed_.process(bedNoise_.next(random_));
        left += bed + gurgleGain_ * gurgleLeft_.process(gurgleNoiseLeft_.next(random_));
        right += bed + gurgleGain_ * gurgleRight_.process(gurgleNoiseRight_.next(random_));
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
