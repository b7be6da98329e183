#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/StereoBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nh::audio {

// Frogs: a call is 5-15 croak pulses at 15-40 a second. Within each pulse the vocal cords buzz
// at 100-250 Hz, each glottal pulse a smooth half-sine of about a millisecond (so the buzz is
// band-limited, never single-sample clicks), with a breath of noise; the buzz sounds through two
// formant band-passes at 1-1.5 and 1.8-2.8 kHz. Many frogs call independently.
class FrogChorus {
public:
    static constexpr std::size_t kMaxFrogs = 20;

    void prepare(float sampleRate, std::size_t frogs, float level);
    void reset(std::uint64_t seed);
    // Adds `frames` (at most one control period) of the chorus to the block.
    void render(StereoBlock& block, std::size_t frames);

private:
    struct Frog {
        Biquad formantLow, formantHigh;
        Panner panner;
        Pcg32 random = Pcg32();
        float gain = 1.0f;
        float pitchHz = 150.0f;
        float pulseRateHz = 25.0f;
        float glottalPhase = 0.0f;
        float pulsePhase = 0.0f;
        int pulsesLeft = 0;
        float samplesWaiting = 0.0f;
        float ringSamples = 0.0f;
    };

    float render(Frog& frog);
    void computeSample(); // one stereo sample at the chorus's own (half) rate
    void startCall(Frog& frog);

    Pcg32 random_;
    std::array<Frog, kMaxFrogs> frogs_{};
    std::size_t count_ = 8;
    float level_ = 1.0f;
    std::array<Biquad, 3> throatLeft_, throatRight_;
    float sampleRate_ = 24000.0f; // the chorus's own, half the output rate
    HalfRate halfRateLeft_, halfRateRight_;
    float throatQuietSamples_ = 0.0f;
    float sampleLeft_ = 0.0f;
    float sampleRight_ = 0.0f;
};

} // namespace nh::audio
