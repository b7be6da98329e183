#pragma once

#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BubbleBank.h"
#include "platform/audio/synth/blocks/ImpactBus.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/PoissonClock.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace nh::audio {

// Rain as falling drops. The rainfall rate sets the drop-size distribution (exponential, as
// measured in real rain: heavier rain has more and larger drops); each nearby drop is a short
// impact, bright and faint when small, full and loud when large, and many entrain a bubble that
// rings at its Minnaert frequency. The countless distant drops merge into a wash whose spectrum
// darkens and whose level rises with the rate. Rainfall comes in slow bursts.
class RainLayer {
public:
    void prepare(float sampleRate, float controlRate);
    void reset(std::uint64_t seed);
    void control(float intensity);
    // Adds `frames` interleaved stereo frames of rain to the buffer.
    void process(float* interleavedStereo, std::size_t frames);

    // Rainfall rate in mm/h at a strength in [0, 1]: 0.5 (drizzle) to 60 (cloudburst).
    static float rainfallRate(float intensity);

private:
    struct Channel {
        OnePole washHigh, air;
    };
    void fall();

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    PoissonClock drops_;
    SlowDrift burst_, wander_, gust_;
    ImpactBus ticks_, splats_;
    BubbleBank bubbles_;
    std::array<Channel, 2> channels_;
    StereoBandPass tickTone_, splatTone_;
    StereoBiquad washLow_;
    static constexpr int kRetuneTicks = 8;
    float settledIntensity_ = -1.0f;
    int ticksToRetune_ = 0;
    float dropRate_ = 1.0f;
    float washLevel_ = 0.0f;
    float sizeScale_ = 0.5f; // mean drop diameter above the smallest audible, mm
    float washGain_ = 0.0f;
    float dropGain_ = 0.0f;
    float bubbleChance_ = 0.0f;
};

} // namespace nh::audio
