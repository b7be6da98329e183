#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/GustingWind.h"
#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/Envelope.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

#include <array>

namespace nh::audio {

// Falling snow is near silent, and a snow cover swallows the high frequencies: what remains is a
// wind muffled to below 0.5-1.5 kHz, the faint fine patter of flakes and grains landing close by
// (2-7 kHz ticks, denser as the fall thickens), and now and then a soft thud of snow sliding off a
// branch. A blizzard is a gale with the hiss of driven snow (3-8 kHz), swelling with each gust.
class SnowGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void thud();

    Pcg32 random_;
    GustingWind wind_;
    PoissonClock grains_;
    ImpactBus patter_;
    std::array<BandPass, 2> patterTone_, hiss_;
    Envelope clump_;
    Biquad clumpTone_;
    Panner clumpPanner_;
    float secondsToClump_ = 0.0f;
    float patterGain_ = 0.0f;
    float hissGain_ = 0.0f;
};

} // namespace nh::audio
