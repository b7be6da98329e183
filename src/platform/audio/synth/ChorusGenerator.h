#pragma once

#include "platform/audio/synth/BirdChorus.h"
#include "platform/audio/synth/FrogChorus.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfBandLowpass.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// Birdsong or a frog pond: a chorus of animals in a little open-air reverb, over the bed each
// place has when no animal sings (the rustle of a sunlit canopy, or the low air over the pond),
// drawn separately for each ear.
class ChorusGenerator final : public Generator {
public:
    enum class Animals { Birds, Frogs };
    explicit ChorusGenerator(Animals animals) : animals_(animals) {}

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Animals animals_;
    Pcg32 random_;
    BirdChorus birds_;
    FrogChorus frogs_;
    HalfRateReverb air_;
    // Birds and frogs run at half rate and the rest is dull: this keeps their mirror images out of
    // the top octave.
    HalfBandLowpass top_;
    std::array<ColouredNoise, 2> bedNoise_;
    std::array<Biquad, 2> bedFilter_;
    SlowDrift bedDrift_;
    float bedGain_ = 0.0f;
};

} // namespace nh::audio
