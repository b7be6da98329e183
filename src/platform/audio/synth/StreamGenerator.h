#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BubblePopulation.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// A rapid stream: water tumbling over stones entrains bubbles in bursts, hundreds a second, from
// 0.8 to 10 mm (Minnaert 0.3-4 kHz), among the splashes of broken water and a gurgle whose centre
// wanders as the flow shifts.
class StreamGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    BubblePopulation bubbles_;
    PoissonClock splashClock_;
    ImpactBus splashes_;
    SlowDrift clustering_, gurgleDrift_, flowDrift_;
    std::array<BandPass, 2> splash_, gurgle_;
    std::array<Biquad, 2> floor_;
    float splashGain_ = 0.0f;
    float gurgleGain_ = 0.0f;
};

} // namespace nh::audio
