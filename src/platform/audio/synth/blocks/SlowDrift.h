#pragma once

#include "platform/audio/synth/blocks/Pcg32.h"

#include <cmath>
#include <numbers>

namespace nh::audio {

// A smooth random movement in [-1, 1]: raised-cosine interpolation between random targets drawn
// every `period` seconds (jittered). Advanced once per control tick.
class SlowDrift {
public:
    void prepare(float periodSeconds, float controlRate) {
        periodTicks_ = std::fmax(1.0f, periodSeconds * controlRate);
    }
    void reset(Pcg32& random) {
        from_ = random.bipolar();
        to_ = random.bipolar();
        phase_ = 0.0f;
        length_ = periodTicks_;
    }
    float advance(Pcg32& random) {
        phase_ += 1.0f;
        if (phase_ >= length_) {
            phase_ = 0.0f;
            from_ = to_;
            to_ = random.bipolar();
            length_ = periodTicks_ * random.range(0.6f, 1.4f);
        }
        const float blend = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * phase_ / length_);
        return from_ + (to_ - from_) * blend;
    }

private:
    float periodTicks_ = 1.0f;
    float length_ = 1.0f;
    float phase_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

} // namespace nh::audio
