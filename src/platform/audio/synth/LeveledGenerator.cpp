#include "platform/audio/synth/LeveledGenerator.h"

#include "platform/audio/synth/Decibels.h"
#include "platform/audio/synth/SoftLimiter.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nh::audio {

LeveledGenerator::LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb)
    : inner_(std::move(inner)), gain_(dbToGain(gainDb)) {}

void LeveledGenerator::onPrepare() {
    inner_->prepare(sampleRate());
}

void LeveledGenerator::onRender(float* out, std::size_t frames) {
    inner_->render(out, frames);
    // Most blocks never reach the limiter's knee: find that out first, four samples at a time,
    // and shape only the blocks that need it (the same result either way).
    float peak = 0.0f;
    std::size_t i = 0;
#if defined(__SSE2__)
    // The compiler keeps a scalar maximum here (it must honour NaN ordering); max_ps with the
    // running peak second is that same ordering: a NaN sample leaves the peak as it was.
    const __m128 gain = _mm_set1_ps(gain_);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 peaks = _mm_setzero_ps();
    for (; i + 4 <= 2 * frames; i += 4) {
        const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(out + i), gain);
        _mm_storeu_ps(out + i, scaled);
        peaks = _mm_max_ps(_mm_and_ps(scaled, magnitude), peaks);
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, peaks);
    for (const float lane : lanes) {
        peak = std::max(peak, lane);
    }
#endif
    for (; i < 2 * frames; ++i) {
        out[i] *= gain_;
        peak = std::max(peak, std::fabs(out[i]));
    }
    if (peak > SoftLimiter::kKnee) {
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            out[i] = SoftLimiter::apply(out[i]);
        }
    }
}

} // namespace nh::audio
