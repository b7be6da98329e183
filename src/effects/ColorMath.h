#pragma once

#include "platform/math/Vec.h"

namespace nh::effects {

// x limited to 0..1.
inline float clamp01(float x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}

// a + (b − a) × clamp01(t), in 32-bit floats.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

} // namespace nh::effects
