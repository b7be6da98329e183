#pragma once

#include <algorithm>
#include <cmath>

namespace nh::audio {

inline float dbToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

// Linear interpolation of a level in dB by t in [0, 1], returned as a gain.
inline float gainBetween(float fromDb, float toDb, float t) {
    return dbToGain(fromDb + (toDb - fromDb) * std::clamp(t, 0.0f, 1.0f));
}

// 0 below `start`, rising linearly to 1 at `end`: how far a layer has faded in.
inline float fadeIn(float value, float start, float end) {
    return std::clamp((value - start) / (end - start), 0.0f, 1.0f);
}

// rate = low * (high / low)^t: event rates that grow evenly on a log scale.
inline float logInterpolate(float low, float high, float t) {
    return low * std::pow(high / low, std::clamp(t, 0.0f, 1.0f));
}

} // namespace nh::audio
