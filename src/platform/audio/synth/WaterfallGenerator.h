#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/SlowDrift.h"

#include <array>

namespace nh::audio {

// A waterfall: low roar, mid splash and high spray bands, each drifting slowly by about 2 dB.
class WaterfallGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Channel {
        ColouredNoise pink, white;
        Biquad roar, splashLow, splashHigh, spray;
    };
    static constexpr std::size_t kBands = 3;

    Pcg32 random_;
    std::array<Channel, 2> channels_;
    std::array<SlowDrift, kBands> drifts_;
    std::array<float, kBands> gains_{};
};

} // namespace nh::audio
