#pragma once

#include "platform/audio/synth/Pcg32.h"

#include <cmath>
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
    // Kellet's seven states b0..b6, four and three to a vector register: the same arithmetic as
    // the scalar recurrences at a third of the instructions. Lane 2 of the slow half holds b6, the
    // white input delayed by one sample (pole 0).
    float pink(float white) {
        static constexpr Lanes kFastPoles = {0.99886f, 0.99332f, 0.96900f, 0.86650f};
        static constexpr Lanes kFastGains = {0.0555179f, 0.0750759f, 0.1538520f, 0.3104856f};
        static constexpr Lanes kSlowPoles = {0.55000f, -0.7616f, 0.0f, 0.0f};
        static constexpr Lanes kSlowGains = {0.5329522f, -0.0168980f, 0.115926f, 0.0f};
        const float delayed = slow_[2];
        fast_ = kFastPoles * fast_ + kFastGains * white;
        slow_ = kSlowPoles * slow_ + kSlowGains * white;
        const Lanes sum = fast_ + slow_;
        const float out =
            sum[0] + sum[1] + sum[3] + (sum[2] - slow_[2] + delayed) + white * 0.5362f;
        return out * 0.2f; // brings the sum back to roughly the white level
    }

private:
    using Lanes = float __attribute__((vector_size(16)));

    Colour colour_ = Colour::White;
    Lanes fast_{}, slow_{};
    float leak_ = 0.0f;
    float brownGain_ = 0.0f;
    float brown_ = 0.0f;
};

} // namespace nh::audio
