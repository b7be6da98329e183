#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/BurstBank.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/ModalBank.h"
#include "platform/audio/synth/PoissonClock.h"

#include <cstdint>

namespace nh::audio {

// Rain: Poisson drop impacts, some ringing as Minnaert bubbles, over a band-limited pink wash and,
// when heavy, a low rumble. Drops quieter than the wash are culled.
class RainLayer {
public:
    void prepare(float sampleRate);
    void reset(std::uint64_t seed);
    void control(float intensity);
    void process(float& left, float& right);

private:
    void triggerDrop();

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    PoissonClock drops_;
    BurstBank impacts_;
    ModalBank bubbles_;
    ColouredNoise washNoiseLeft_, washNoiseRight_, rumbleNoise_;
    Biquad washHighLeft_, washHighRight_, washLowLeft_, washLowRight_, rumbleFilter_;
    float washGain_ = 0.0f;
    float rumbleGain_ = 0.0f;
    float dropGain_ = 0.0f;
};

} // namespace nh::audio
