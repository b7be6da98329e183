#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/Envelope.h"
#include "platform/audio/synth/blocks/Panner.h"

#include <cstdint>

namespace nh::audio {

// Distant thunder: every 10-40 s a low-passed brown-noise roll with a slow attack and a long
// tail, sometimes followed by a second roll; a faint rumble bed between them.
class ThunderLayer {
public:
    void prepare(float sampleRate);
    void reset(std::uint64_t seed);
    void setLevel(float gain) { level_ = gain; }
    // The rumble between rolls, relative to a roll; rain at full strength covers most of it.
    void setBedLevel(float gain) { bedLevel_ = gain; }
    void process(float& left, float& right);

private:
    void startRoll();

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    ColouredNoise noise_;
    Biquad rollFilter_, bedFilter_;
    Envelope roll_;
    Panner panner_;
    float samplesToNextRoll_ = 0.0f;
    float level_ = 1.0f;
    float bedLevel_ = 0.3f;
};

} // namespace nh::audio
