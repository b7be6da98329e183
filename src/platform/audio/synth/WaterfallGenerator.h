#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BubblePopulation.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// A waterfall: the falling sheet breaks into countless drops that strike the pool (a dense splash
// band at 0.6-2.5 kHz), plunge with a low roar, and entrain a dense population of bubbles (0.6-5
// mm, Minnaert 0.65-5 kHz) that seethes through it all. Each part drifts slowly by a decibel or two
// as the flow shifts.
class WaterfallGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Channel {
        BandPass roar, splash;
    };
    static constexpr std::size_t kBands = 2;

    Pcg32 random_;
    std::array<Channel, 2> channels_;
    std::array<SlowDrift, kBands> drifts_;
    std::array<float, kBands> gains_{};
    BubblePopulation bubbles_;
    PoissonClock strikeClock_;
    ImpactBus strikes_;
};

} // namespace nh::audio
