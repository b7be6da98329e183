#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/Panner.h"
#include "platform/audio/synth/Pcg32.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nh::audio {

// Frogs: each call is 5-15 croak pulses; a pulse is a 50-200 Hz glottal pulse train sounding
// through two formant band-passes (0.4-1.5 kHz). Many frogs call independently.
class FrogChorus {
public:
    static constexpr std::size_t kMaxFrogs = 20;

    void prepare(float sampleRate, std::size_t frogs, float level);
    void reset(std::uint64_t seed);
    void process(float& left, float& right);

private:
    struct Frog {
        Biquad formantLow, formantHigh;
        Panner panner;
        float gain = 1.0f;
        float pitchHz = 100.0f;
        float pulseRateHz = 15.0f;
        float glottalPhase = 0.0f;
        float pulsePhase = 0.0f;
        int pulsesLeft = 0;
        float samplesWaiting = 0.0f;
    };

    float render(Frog& frog);

    Pcg32 random_;
    std::array<Frog, kMaxFrogs> frogs_{};
    std::size_t count_ = 8;
    float level_ = 1.0f;
    float sampleRate_ = 48000.0f;
};

} // namespace nh::audio
