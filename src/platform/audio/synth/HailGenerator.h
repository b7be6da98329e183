#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/RainLayer.h"
#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/BubbleBank.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

#include <array>
#include <vector>

namespace nh::audio {

// Hailstones of 5-40 mm (more small than large; light hail stays below 15 mm, storms carry the
// largest) striking the ground: on paving a hard, bright crack, on grass and soil a dull knock, on
// a car roof or gutter a ringing metal note; most stones bounce once or twice, each bounce lower
// and sooner. A rain bed at half the strength falls with them.
class HailGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    // Strike amplitudes waiting for their moment: bounces are written ahead into a ring of
    // future samples, so that any number of them costs the same.
    struct Pending {
        float crackLeft = 0.0f, crackRight = 0.0f, knockLeft = 0.0f, knockRight = 0.0f;
    };
    void fall();
    void strike(std::size_t delaySamples, float amplitude, float hardness, const Panner& panner);

    Pcg32 random_;
    RainLayer rain_;
    PoissonClock stones_;
    std::vector<Pending> pending_;
    std::size_t now_ = 0;
    ImpactBus cracks_, knocks_;
    StereoBandPass crackTone_, knockTone_;
    std::array<OnePole, 2> air_;
    BubbleBank rings_;
    float sizeScale_ = 1.0f;
    float largestStone_ = 40.0f;
    float stoneGain_ = 0.0f;
};

} // namespace nh::audio
