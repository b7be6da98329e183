#include "platform/audio/synth/RainLayer.h"

#include <initializer_list>

#include "platform/audio/synth/Decibels.h"

namespace nh::audio {

void RainLayer::prepare(float sampleRate) {
    sampleRate_ = sampleRate;
    drops_.prepare(sampleRate);
    impacts_.prepare(sampleRate);
    bubbles_.prepare(sampleRate);
    washNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate);
    washNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate);
    rumbleNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate);
    washHighLeft_.setHighpass(350.0f, 0.7f, sampleRate);
    washHighRight_.setHighpass(350.0f, 0.7f, sampleRate);
    rumbleFilter_.setLowpass(180.0f, 0.7f, sampleRate);
}

void RainLayer::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x7261696eULL);
    impacts_.clear();
    bubbles_.clear();
    washNoiseLeft_.reset();
    washNoiseRight_.reset();
    rumbleNoise_.reset();
    for (Biquad* filter :
         {&washHighLeft_, &washHighRight_, &washLowLeft_, &washLowRight_, &rumbleFilter_}) {
        filter->clear();
    }
    control(0.5f);
    drops_.reset(random_);
}

void RainLayer::control(float intensity) {
    drops_.setRate(logInterpolate(25.0f, 2500.0f, intensity));
    const float washTop = 2500.0f + 9000.0f * intensity;
    washLowLeft_.setLowpass(washTop, 0.6f, sampleRate_);
    washLowRight_.setLowpass(washTop, 0.6f, sampleRate_);
    washGain_ = gainBetween(-26.0f, -10.0f, intensity);
    // Light rain is mostly distinct drops; heavy rain is mostly wash.
    dropGain_ = gainBetween(-12.0f, -14.0f, intensity);
    rumbleGain_ = 0.5f * fadeIn(intensity, 0.6f, 1.0f);
}

void RainLayer::triggerDrop() {
    const float amplitude = dropGain_ * random_.logRange(0.05f, 1.0f);
    if (amplitude < washGain_ * 0.4f) {
        return; // masked by the wash
    }
    const float pan = random_.range(-0.9f, 0.9f);
    impacts_.trigger({.amplitude = amplitude,
                      .attack = 0.0f,
                      .decay = random_.range(0.0002f, 0.0012f),
                      .centre = random_.range(1500.0f, 9000.0f),
                      .q = random_.range(0.6f, 1.4f),
                      .pan = pan});
    if (random_.chance(0.35f)) {
        bubbles_.trigger({.frequency = random_.range(1200.0f, 5500.0f),
                          .glide = random_.range(1.5f, 2.5f),
                          .amplitude = amplitude * 0.25f,
                          .attack = 0.0003f,
                          .decay = random_.range(0.004f, 0.014f),
                          .pan = pan});
    }
}

void RainLayer::process(float& left, float& right) {
    if (drops_.tick(random_)) {
        triggerDrop();
    }
    impacts_.process(random_, left, right);
    bubbles_.process(left, right);
    left += washGain_ * washLowLeft_.process(washHighLeft_.process(washNoiseLeft_.next(random_)));
    right +=
        washGain_ * washLowRight_.process(washHighRight_.process(washNoiseRight_.next(random_)));
    if (rumbleGain_ > 0.0f) {
        const float rumble = rumbleGain_ * rumbleFilter_.process(rumbleNoise_.next(random_));
        left += rumble;
        right += rumble;
    }
}

} // namespace nh::audio
