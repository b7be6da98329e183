#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/StereoBlock.h"

#include <cstdint>

namespace nh::audio {

// One unintelligible talker. Voiced syllables are a smooth glottal pulse train (half-sine pulses,
// so the voice is round rather than buzzy) with drifting intonation and a little jitter, through
// two formant band-passes that move to a new vowel with every syllable; most syllables open
// with a short hissed consonant. Syllables come in phrases separated by pauses.
class BabbleVoice {
public:
    // The voice runs at half the output rate (its sound stays under 5 kHz).
    void prepare(float sampleRate) { sampleRate_ = 0.5f * sampleRate; }
    void reset(std::uint64_t seed, float distanceGain);
    // Adds `frames` (at most one control period) of the talker to the block.
    void render(StereoBlock& block, std::size_t frames);

private:
    void nextSyllable();
    float next();
    bool restsThrough(std::size_t frames);

    Pcg32 random_;
    float sampleRate_ = 24000.0f; // the voice's own, half the output rate
    HalfRate halfRate_;
    Biquad firstFormant_, secondFormant_, consonant_;
    Panner panner_;
    float gain_ = 1.0f;
    float pitchHz_ = 150.0f;
    float basePitchHz_ = 150.0f;
    float glottalPhase_ = 0.0f;
    float glottalIncrement_ = 0.0f;
    float envelope_ = 0.0f;
    float ringSamples_ = 0.0f;
    float syllableSamples_ = 0.0f;
    float syllableLength_ = 1.0f;
    float consonantSamples_ = 0.0f;
    float consonantLevel_ = 0.0f;
    int syllablesLeft_ = 0;
    float pauseSamples_ = 0.0f;
};

} // namespace nh::audio
