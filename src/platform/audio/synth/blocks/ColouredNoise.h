#pragma once

#include "platform/audio/synth/blocks/Pcg32.h"

#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#include <numbers>

namespace nh::audio {

// White, pink (Kellet's refined filter, -3.01 dB/octave) and brown (leaky integrator with a
// corner near 10 Hz, -6.02 dB/octave above it) noise with unit-order variance.
class ColouredNoise {
public:
    enum class Colour { White, Pink, Brown };

    void prepare(Colour colour, float sampleRate) {
        colour_ = colour;
        const float corner = 10.0f;
        leak_ = std::exp(-2.0f * std::numbers::pi_v<float> * corner / sampleRate);
        // Uniform white has variance 1/3: scale so that the brown output has variance ~1/3 too.
        brownGain_ = std::sqrt(1.0f - leak_ * leak_);
        reset();
    }

    void reset() {
        fast_ = Lanes{};
        slow_ = Lanes{};
        b6_ = 0.0f;
        brown_ = 0.0f;
    }

    float next(Pcg32& random) {
        const float white = random.bipolar();
        switch (colour_) {
        case Colour::White:
            return white;
        case Colour::Pink:
            return pink(white);
        case Colour::Brown:
            return brown(white);
        }
        return white;
    }

    // The filters alone, for callers that draw the white input themselves and know the colour.
    float brown(float white) {
        brown_ = leak_ * brown_ + brownGain_ * white;
        return brown_;
    }
    // Kellet's seven states: b0..b3 and b4, b5 in two vector registers, the same arithmetic as
    // the scalar recurrences at a third of the instructions. Lane 2 of the second carries the
    // direct term (pole 0), b6 is the white input delayed by one sample, and every gain includes
    // the output scale of 0.2 that brings the sum back to roughly the white level.
    float pink(float white) {
        static constexpr float kScale = 0.2f;
        static constexpr Lanes kFastPoles = {0.99886f, 0.99332f, 0.96900f, 0.86650f};
        static constexpr Lanes kFastGains = {0.0555179f * kScale, 0.0750759f * kScale,
                                             0.1538520f * kScale, 0.3104856f * kScale};
        static constexpr Lanes kSlowPoles = {0.55000f, -0.7616f, 0.0f, 0.0f};
        static constexpr Lanes kSlowGains = {0.5329522f * kScale, -0.0168980f * kScale,
                                             0.5362f * kScale, 0.0f};
        fast_ = kFastPoles * fast_ + kFastGains * white;
        slow_ = kSlowPoles * slow_ + kSlowGains * white;
        const float out = sumLanes(fast_ + slow_) + b6_;
        b6_ = white * (0.115926f * kScale);
        return out;
    }

private:
    using Lanes = float __attribute__((vector_size(16)));

    // Sum of the four lanes, kept in registers (element access would go through memory).
    static float sumLanes(Lanes lanes) {
#if defined(__SSE__)
        const __m128 halves = _mm_add_ps(lanes, _mm_movehl_ps(lanes, lanes));
        return _mm_cvtss_f32(_mm_add_ss(halves, _mm_shuffle_ps(halves, halves, 1)));
#else
        return (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
#endif
    }

    Colour colour_ = Colour::White;
    Lanes fast_{}, slow_{};
    float b6_ = 0.0f;
    float leak_ = 0.0f;
    float brownGain_ = 0.0f;
    float brown_ = 0.0f;
};

} // namespace nh::audio
