#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/ModalBank.h"
#include "platform/audio/synth/PoissonClock.h"
#include "platform/audio/synth/SlowDrift.h"

namespace nh::audio {

// A rapid stream: clustered Minnaert bubbles at 0.3-2 kHz over a gurgle whose centre wanders.
class StreamGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Pcg32 random_;
    PoissonClock bubbleClock_;
    ModalBank bubbles_;
    SlowDrift clustering_, gurgleDrift_, flowDrift_;
    ColouredNoise gurgleNoiseLeft_, gurgleNoiseRight_, bedNoise_;
    Biquad gurgleLeft_, gurgleRight_, bed_;
    float gurgleGain_ = 0.0f;
};

} // namespace nh::audio
