/*
 * Maps time or fade position to an output gain; the glide is worked out from the release time at
 * each query, not stepped frame by frame.
 */
#include "platform/device/OutputFade.h"

#include <algorithm>
#include <cmath>

namespace nh {

void OutputFade::hold(float level) {
    held_ = std::clamp(level, 0.0f, 1.0f);
    releasing_ = false;
}

void OutputFade::release(double now, double delay) {
    // A repeated call leaves a running glide alone, and a full level has nothing to restore.
    if (!releasing_ && held_ < 1) {
        releasing_ = true;
        releasedAt_ = now + delay;
    }
}

float OutputFade::level(double now) const {
    if (!releasing_) {
        return held_;
    }
    const double t = std::clamp((now - releasedAt_) / restoreSeconds, 0.0, 1.0);
    return static_cast<float>(held_ + (1.0 - held_) * t);
}

float OutputFade::curve(float p) {
    constexpr double floorGain = 1e-3; // -60 dB
    const double x = std::clamp(static_cast<double>(p), 0.0, 1.0);
    // Halfway, 0.001^0.5 is 0.0316, and (0.0316 - 0.001) / 0.999 gives about 0.031.
    return static_cast<float>((std::pow(floorGain, x) - floorGain) / (1.0 - floorGain));
}

} // namespace nh
