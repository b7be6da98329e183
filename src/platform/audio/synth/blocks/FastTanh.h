#pragma once

namespace nh::audio {

// A soft clip shaped like tanh (its [3/2] Padé approximant, within 2% for |x| < 3 and exactly +-1
// beyond): a fraction of the cost of std::tanh in per-sample waveshapers.
inline float fastTanh(float x) {
    if (x >= 3.0f) {
        return 1.0f;
    }
    if (x <= -3.0f) {
        return -1.0f;
    }
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// A cheaper, division-free relative for oscillators: the cubic soft clip of x limited to +-1,
// flat-topped like tanh of a driven sine.
inline float cubicClip(float x) {
    const float limited = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x);
    return limited * (1.5f - 0.5f * limited * limited);
}

} // namespace nh::audio
