#pragma once

#include "platform/audio/synth/blocks/Pcg32.h"

#include <cmath>

namespace nh::audio {

// Fires at random instants of a Poisson process whose rate (events per second) may change at
// control rate.
class PoissonClock {
public:
    void prepare(float sampleRate) { sampleRate_ = sampleRate; }
    void setRate(float eventsPerSecond) { rate_ = std::fmax(eventsPerSecond, 1e-4f); }
    void reset(Pcg32& random) { remaining_ = draw(random); }

    bool tick(Pcg32& random) {
        remaining_ -= 1.0f;
        if (remaining_ > 0.0f) {
            return false;
        }
        remaining_ += draw(random);
        return true;
    }

private:
    float draw(Pcg32& random) { return std::fmax(1.0f, random.exponential(rate_) * sampleRate_); }

    float sampleRate_ = 48000.0f;
    float rate_ = 1.0f;
    float remaining_ = 1.0f;
};

} // namespace nh::audio
