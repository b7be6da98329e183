#include "platform/audio/synth/LeavesGenerator.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

void LeavesGenerator::onPrepare() {
    breeze_.prepare(sampleRate(), controlRate());
    for (auto& rustle : rustles_) {
        rustle.noise.prepare(ColouredNoise::Colour::White, sampleRate());
        rustle.band.setBandpass(3500.0f, 0.6f, sampleRate());
        rustle.trigger.setCutoff(25.0f, sampleRate());
        rustle.lag.setTimeConstant(0.03f, sampleRate());
    }
    crunchClock_.prepare(sampleRate());
    crunchClock_.setRate(0.12f);
    crunches_.prepare(sampleRate());
}

void LeavesGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6c656166ULL);
    breeze_.reset(seed + 1);
    for (auto& rustle : rustles_) {
        rustle.noise.reset();
        rustle.band.clear();
        rustle.trigger.reset();
        rustle.lag.reset();
    }
    crunches_.clear();
    crunchesLeft_ = 0;
    samplesToCrunch_ = 0.0f;
    onControl();
    crunchClock_.reset(random_);
}

void LeavesGenerator::onControl() {
    const float gust = breeze_.control(0.3f);
    threshold_ = std::clamp(0.12f - 0.1f * gust, 0.02f, 0.12f);
}

void LeavesGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        breeze_.process(left, right);
        for (std::size_t side = 0; side < rustles_.size(); ++side) {
            Rustle& rustle = rustles_[side];
            const float white = rustle.noise.next(random_);
            const float slow = std::fabs(rustle.trigger.lowpass(random_.bipolar()));
            const float gate = rustle.lag.lowpass(slow > threshold_ ? 1.0f : 0.0f);
            const float sample = 0.35f * gate * rustle.band.process(white);
            (side == 0 ? left : right) += sample;
        }
        if (crunchClock_.tick(random_)) {
            crunchesLeft_ = 8 + static_cast<int>(random_.next() % 20);
        }
        samplesToCrunch_ -= 1.0f;
        if (crunchesLeft_ > 0 && samplesToCrunch_ <= 0.0f) {
            crunches_.trigger({.amplitude = random_.logRange(0.05f, 0.25f),
                               .attack = 0.0f,
                               .decay = random_.range(0.002f, 0.01f),
                               .centre = random_.range(1500.0f, 6000.0f),
                               .q = 1.5f,
                               .pan = random_.range(-0.3f, 0.3f)});
            --crunchesLeft_;
            samplesToCrunch_ = random_.range(0.003f, 0.02f) * sampleRate();
        }
        crunches_.process(random_, left, right);
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
