#pragma once

#include "platform/audio/synth/BurstBank.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/ModalBank.h"
#include "platform/audio/synth/PoissonClock.h"
#include "platform/audio/synth/RainLayer.h"

namespace nh::audio {

// Hailstones: a click plus two or three short resonances per collision (mostly ground, sometimes
// a ringing metal surface), over a rain bed at half the strength.
class HailGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void collide();

    Pcg32 random_;
    RainLayer rain_;
    PoissonClock collisions_;
    BurstBank clicks_;
    ModalBank resonances_;
    float stoneGain_ = 0.0f;
    float rainGain_ = 0.0f;
};

} // namespace nh::audio
