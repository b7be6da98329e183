#pragma once

#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>
#include <cstdint>

namespace nh::audio {

// Wind: a speed signal (slow walk plus squared gusts) drives a band-pass whose centre follows the
// speed, at a level proportional to speed squared; speed-gated whistles; a low howl and buffeting
// for a gale. An optional low-pass muffles it (wind heard through snow or foliage).
class WindLayer {
public:
    void prepare(float sampleRate, float controlRate);
    void reset(std::uint64_t seed);
    void setMuffle(float cutoffHz);
    // Returns the current gust factor (0..~1.5) for layers that follow the wind.
    float control(float intensity);
    void process(float& left, float& right);

private:
    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    SlowDrift walk_, gusts_, whistleDrift_;
    ColouredNoise noiseLeft_, noiseRight_, howlNoise_;
    Biquad bodyLeft_, bodyRight_, howlFilter_;
    std::array<Biquad, 2> whistles_;
    OnePole muffleLeft_, muffleRight_;
    float muffleHz_ = 0.0f;
    float bodyGain_ = 0.0f;
    float whistleGain_ = 0.0f;
    float howlGain_ = 0.0f;
};

} // namespace nh::audio
