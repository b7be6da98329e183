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

    void reset() { b0_ = b1_ = b2_ = b3_ = b4_ = b5_ = b6_ = brown_ = 0.0f; }

    float next(Pcg32& random) {
        const float white = random.bipolar();
        switch (colour_) {
        case Colour::White:
            return white;
        case Colour::Pink:
            return pink(white);
        case Colour::Brown:
            brown_ = leak_ * brown_ + brownGain_ * white;
            return brown_;
        }
        return white;
    }

private:
    float pink(float white) {
        b0_ = 0.99886f * b0_ + white * 0.0555179f;
        b1_ = 0.99332f * b1_ + white * 0.0750759f;
        b2_ = 0.96900f * b2_ + white * 0.1538520f;
        b3_ = 0.86650f * b3_ + white * 0.3104856f;
        b4_ = 0.55000f * b4_ + white * 0.5329522f;
        b5_ = -0.7616f * b5_ - white * 0.0168980f;
        const float out = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + white * 0.5362f;
        b6_ = white * 0.115926f;
        return out * 0.2f; // brings the sum back to roughly the white level
    }

    Colour colour_ = Colour::White;
    float b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
    float leak_ = 0.0f;
    float brownGain_ = 0.0f;
    float brown_ = 0.0f;
};

} // namespace nh::audio
