#include "platform/audio/synth/FireGenerator.h"

#include <cmath>

namespace nh::audio {

void FireGenerator::onPrepare() {
    hissNoise_.prepare(ColouredNoise::Colour::White, sampleRate());
    lapNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    hissFilter_.setHighpass(3000.0f, 0.7f, sampleRate());
    lapFilter_.setBandpass(30.0f, 1.0f, sampleRate());
    roarFilter_.setBandpass(150.0f, 0.8f, sampleRate());
    hissDrift_.prepare(0.8f, controlRate());
    clusters_.prepare(sampleRate());
    clusters_.setRate(2.5f);
    crackles_.prepare(sampleRate());
}

void FireGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66697265ULL);
    hissNoise_.reset();
    lapNoise_.reset();
    hissFilter_.clear();
    lapFilter_.clear();
    roarFilter_.clear();
    hissDrift_.reset(random_);
    crackles_.clear();
    pendingCrackles_ = 0;
    samplesToCrackle_ = 0.0f;
    onControl();
    clusters_.reset(random_);
}

void FireGenerator::onControl() {
    const float slow = 0.5f + 0.5f * hissDrift_.advance(random_);
    const float squared = slow * slow;
    hissGain_ = 0.01f + 0.12f * squared * squared;
}

void FireGenerator::crackle() {
    const bool pop = random_.chance(0.15f);
    crackles_.trigger(
        {.amplitude = pop ? random_.range(0.2f, 0.5f) : random_.logRange(0.05f, 0.6f),
         .attack = 0.0f,
         .decay = pop ? random_.range(0.008f, 0.02f) : random_.range(0.001f, 0.006f),
         .centre = pop ? random_.range(200.0f, 600.0f) : random_.range(1200.0f, 7000.0f),
         .q = random_.range(2.0f, 6.0f),
         .pan = random_.range(-0.5f, 0.5f)});
}

void FireGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        if (clusters_.tick(random_)) {
            pendingCrackles_ += 1 + static_cast<int>(random_.next() % 6);
        }
        samplesToCrackle_ -= 1.0f;
        if (pendingCrackles_ > 0 && samplesToCrackle_ <= 0.0f) {
            crackle();
            --pendingCrackles_;
            samplesToCrackle_ = random_.range(0.002f, 0.03f) * sampleRate();
        }
        float left = 0.0f;
        float right = 0.0f;
        crackles_.process(random_, left, right);
        const float hiss = hissGain_ * hissFilter_.process(hissNoise_.next(random_));
        const float lapSource = lapNoise_.next(random_);
        const float lapping = 0.25f * std::tanh(3.0f * lapFilter_.process(lapSource));
        const float roar = 0.06f * roarFilter_.process(lapSource);
        out[2 * i] = left + hiss + lapping + roar;
        out[2 * i + 1] = right + hiss * 0.9f + lapping + roar;
    }
}

} // namespace nh::audio
