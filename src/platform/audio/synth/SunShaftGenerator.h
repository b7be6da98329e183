#pragma once

#include "platform/audio/synth/BirdChorus.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/InsectFlyby.h"
#include "platform/audio/synth/WindLayer.h"
#include "platform/audio/synth/blocks/HalfBandLowpass.h"

namespace nh::audio {

// A forest clearing in the sun: a soft breeze in the leaves, a few distant birds and now and then
// a passing insect.
class SunShaftGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override { breeze_.control(0.15f); }
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    WindLayer breeze_;
    BirdChorus birds_;
    InsectFlyby insect_;
    // The birds run at half rate: this keeps the mirror images of their songs out of the top.
    HalfBandLowpass top_;
};

} // namespace nh::audio
