#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/Panner.h"
#include "platform/audio/synth/Pcg32.h"

#include <cstdint>

namespace nh::audio {

// One unintelligible talker: a jittered glottal pulse train with drifting intonation, gated into
// syllables and phrases, through two formant band-passes that jump with every syllable.
class BabbleVoice {
public:
    void prepare(float sampleRate) { sampleRate_ = sampleRate; }
    void reset(std::uint64_t seed, float distanceGain);
    void process(float& left, float& right);

private:
    void nextSyllable();

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    Biquad firstFormant_, secondFormant_;
    Panner panner_;
    float gain_ = 1.0f;
    float pitchHz_ = 150.0f;
    float basePitchHz_ = 150.0f;
    float glottalPhase_ = 0.0f;
    float syllableSamples_ = 0.0f;
    float syllableLength_ = 1.0f;
    int syllablesLeft_ = 0;
    float pauseSamples_ = 0.0f;
};

} // namespace nh::audio
