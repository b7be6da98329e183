#include "platform/audio/synth/FrogChorus.h"

#include "platform/audio/synth/FastSine.h"

#include <algorithm>

namespace nh::audio {

void FrogChorus::prepare(float sampleRate, std::size_t frogs, float level) {
    sampleRate_ = sampleRate;
    count_ = std::clamp<std::size_t>(frogs, 1, kMaxFrogs);
    level_ = level;
}

void FrogChorus::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x66726f67ULL);
    for (std::size_t i = 0; i < count_; ++i) {
        Frog& frog = frogs_[i];
        frog.formantLow.clear();
        frog.formantHigh.clear();
        frog.formantLow.setBandpass(random_.range(400.0f, 800.0f), 6.0f, sampleRate_);
        frog.formantHigh.setBandpass(random_.range(900.0f, 1500.0f), 8.0f, sampleRate_);
        frog.panner = Panner::at(random_.range(-0.9f, 0.9f));
        frog.gain = level_ * random_.range(0.3f, 1.0f);
        frog.pitchHz = random_.range(50.0f, 200.0f);
        frog.pulseRateHz = random_.range(8.0f, 25.0f);
        frog.pulsesLeft = 0;
        frog.samplesWaiting = random_.range(0.1f, 5.0f) * sampleRate_;
    }
}

float FrogChorus::render(Frog& frog) {
    if (frog.pulsesLeft == 0) {
        frog.samplesWaiting -= 1.0f;
        if (frog.samplesWaiting <= 0.0f) {
            frog.pulsesLeft = 5 + static_cast<int>(random_.next() % 11);
            frog.pulsePhase = 0.0f;
        }
        return frog.formantLow.process(0.0f) + frog.formantHigh.process(0.0f);
    }
    // Each croak pulse occupies the first 60% of its period with a raised-sine swell.
    const float pulseProgress = frog.pulsePhase / 0.6f;
    const float swell = pulseProgress < 1.0f ? fastSine(0.5f * pulseProgress) : 0.0f;
    const float previous = frog.glottalPhase;
    frog.glottalPhase =
        advancePhase(frog.glottalPhase, frog.pitchHz * (1.0f + 0.1f * swell) / sampleRate_);
    const float excitation = frog.glottalPhase < previous ? swell : 0.0f;
    frog.pulsePhase += frog.pulseRateHz / sampleRate_;
    if (frog.pulsePhase >= 1.0f) {
        frog.pulsePhase -= 1.0f;
        if (--frog.pulsesLeft == 0) {
            frog.samplesWaiting = random_.range(1.5f, 8.0f) * sampleRate_;
        }
    }
    return frog.gain *
           (frog.formantLow.process(excitation) + 0.6f * frog.formantHigh.process(excitation));
}

void FrogChorus::process(float& left, float& right) {
    for (std::size_t i = 0; i < count_; ++i) {
        Frog& frog = frogs_[i];
        const float sample = render(frog);
        left += sample * frog.panner.left;
        right += sample * frog.panner.right;
    }
}

} // namespace nh::audio
