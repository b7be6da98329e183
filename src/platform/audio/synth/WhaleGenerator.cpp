#include "platform/audio/synth/WhaleGenerator.h"

#include "platform/audio/synth/FastSine.h"

#include <cmath>

namespace nh::audio {

void WhaleGenerator::onPrepare() {
    humNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    humFilter_.setLowpass(90.0f, 0.7f, sampleRate());
    ocean_.prepare(sampleRate(), 2.5f);
    ocean_.setDecay(6.0f, 2500.0f);
}

void WhaleGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x7768616cULL);
    humNoise_.reset();
    humFilter_.clear();
    formant_.clear();
    ocean_.reset();
    calling_ = false;
    samplesWaiting_ = random_.range(0.5f, 2.0f) * sampleRate();
}

void WhaleGenerator::startCall() {
    fromHz_ = random_.logRange(80.0f, 600.0f);
    toHz_ = std::fmin(800.0f, std::fmax(80.0f, fromHz_ * random_.logRange(0.5f, 2.0f)));
    callSeconds_ = random_.range(1.5f, 5.0f);
    callGain_ = random_.range(0.05f, 0.12f);
    formant_.setBandpass(random_.range(350.0f, 900.0f), 1.5f, sampleRate());
    panner_ = Panner::at(random_.range(-0.5f, 0.5f));
    t_ = 0.0f;
    calling_ = true;
}

float WhaleGenerator::renderCall() {
    if (!calling_) {
        samplesWaiting_ -= 1.0f;
        if (samplesWaiting_ <= 0.0f) {
            startCall();
        }
        return 0.0f;
    }
    const float progress = t_ / callSeconds_;
    const float glide = 0.5f - 0.5f * std::cos(3.14159265f * progress);
    const float vibrato = 0.01f * fastSine(vibratoPhase_);
    const float frequency = fromHz_ * std::pow(toHz_ / fromHz_, glide) * (1.0f + vibrato);
    phase_ = advancePhase(phase_, frequency / sampleRate());
    vibratoPhase_ = advancePhase(vibratoPhase_, 5.0f / sampleRate());
    const float harmonics = fastSine(phase_) + 0.5f * fastSine(advancePhase(phase_, phase_)) +
                            0.25f * fastSine(advancePhase(phase_, 2.0f * phase_));
    const float envelope = fastSine(0.5f * progress);
    t_ += 1.0f / sampleRate();
    if (t_ >= callSeconds_) {
        calling_ = false;
        samplesWaiting_ = random_.range(2.0f, 8.0f) * sampleRate();
    }
    const float tone = harmonics * envelope * callGain_;
    return 0.5f * tone + formant_.process(tone);
}

void WhaleGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float call = renderCall();
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        ocean_.process(call * panner_.left, call * panner_.right, wetLeft, wetRight);
        const float hum = 0.4f * humFilter_.process(humNoise_.next(random_));
        out[2 * i] = 0.5f * call * panner_.left + 0.6f * wetLeft + hum;
        out[2 * i + 1] = 0.5f * call * panner_.right + 0.6f * wetRight + hum;
    }
}

} // namespace nh::audio
