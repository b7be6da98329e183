#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/PoissonClock.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// Surf on a shore. A wave arrives every 6-14 s: its rush rises as the water piles up (noise that
// opens from 300 Hz to 1.5 kHz), it breaks (a broad-band crash from a fast attack that opens to
// 6 kHz and decays over a second or two), then drains back down the beach as a long, fizzing hiss
// of bursting foam. Each wave breaks at its own place along the shore; a brown swell stays below
// 120 Hz.
class SeaGenerator final : public Generator {
public:
    // Seconds between wave arrivals are drawn uniformly from this range.
    static constexpr float kShortestCycle = 6.0f;
    static constexpr float kLongestCycle = 14.0f;

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Wave {
        float age = 1e9f;      // seconds since it began to rise
        float approach = 2.0f; // seconds of rising rush before the break
        float size = 1.0f;
        float crashDecay = 1.0f;
        float drainDecay = 2.5f;
        Panner panner;
        float bodyGain = 0.0f;
        float hissGain = 0.0f;
        std::array<Biquad, 2> body;
    };
    void arrive(Wave& wave);
    float nextCycle();
    void shape(Wave& wave);

    Pcg32 random_;
    std::array<Wave, 2> waves_;
    std::size_t nextWave_ = 0;
    // Cycle lengths dealt from a shuffled deck, one from each quarter of the range: every minute
    // holds about as many waves, so no minute is much louder than the next.
    static constexpr std::size_t kDeck = 4;
    std::array<float, kDeck> cycles_{};
    std::size_t cyclesDealt_ = kDeck;
    float secondsToNextWave_ = 0.0f;
    std::array<ColouredNoise, 2> pink_;
    ColouredNoise brown_;
    std::array<Biquad, 2> pinkFloor_;
    std::array<OnePole, 2> hissFilter_;
    OnePole swellFilter_;
    PoissonClock fizzClock_;
    ImpactBus fizz_;
    SlowDrift churn_;
    std::array<OnePole, 2> fizzSmoothing_;
    std::array<float, 2> hissGain_{};
    float swellGain_ = 0.0f;
};

} // namespace nh::audio
