#pragma once

#include <cstddef>

namespace nh::audio {

// A gain that moves to its target in a straight line over a given number of samples, so that no
// change is ever a step.
class LinearRamp {
public:
    explicit LinearRamp(float value = 0.0f) : value_(value), target_(value) {}

    void moveTo(float target, std::size_t samples) {
        target_ = target;
        remaining_ = samples == 0 ? 1 : samples;
        step_ = (target_ - value_) / static_cast<float>(remaining_);
    }
    // Measured back from the target rather than accumulated, so that a long fade lands on its
    // target without a final rounding step.
    float next() {
        if (remaining_ > 0) {
            --remaining_;
            value_ = target_ - step_ * static_cast<float>(remaining_);
        }
        return value_;
    }
    float value() const { return value_; }
    float target() const { return target_; }
    bool settled() const { return remaining_ == 0; }
    bool silent() const { return settled() && value_ == 0.0f; }

private:
    float value_;
    float target_;
    float step_ = 0.0f;
    std::size_t remaining_ = 0;
};

} // namespace nh::audio
