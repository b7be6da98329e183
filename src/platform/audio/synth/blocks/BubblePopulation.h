#pragma once

#include "platform/audio/synth/blocks/BubbleBank.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

// Bubbles entrained by turbulent water: a Poisson stream of radii between `smallest` and
// `largest` (mm), more small ones than large (a power law), each ringing at its Minnaert frequency
// (3.26 kHz for a 1 mm radius, inversely with size) with the damping of a real bubble of that size
// (thermal and radiation losses: small bubbles ring for a few ms, large ones for tens).
class BubblePopulation {
public:
    struct Sizes {
        float smallest = 0.8f; // mm
        float largest = 10.0f; // mm
        float skew = 1.6f;     // > 1 favours small bubbles
    };

    void prepare(float sampleRate) {
        clock_.prepare(sampleRate);
        bank_.prepare(sampleRate);
    }
    void reset(Pcg32& random) {
        bank_.clear();
        clock_.reset(random);
    }
    void setSizes(const Sizes& sizes) { sizes_ = sizes; }
    void setRate(float bubblesPerSecond) { clock_.setRate(bubblesPerSecond); }
    void setLevel(float amplitude) { level_ = amplitude; }
    void setSpread(float width) { spread_ = width; }
    // Caps the ring of the largest bubbles (a dense population would otherwise fill the bank).
    void setLongestRing(float seconds) { maxRing_ = seconds; }

    // Minnaert resonance of a bubble of `radiusMm`, in Hz.
    static float minnaertFrequency(float radiusMm) { return 3260.0f / radiusMm; }
    // Seconds for a bubble of `radiusMm` to ring down by 60 dB.
    static float ringTime(float radiusMm) {
        const float radius = radiusMm * 1e-3f;
        const float damping = 0.13f / radius + 0.0072f / (radius * std::sqrt(radius));
        return 6.9077553f / damping;
    }

    void process(Pcg32& random, float& left, float& right) {
        if (clock_.tick(random)) {
            const float radius =
                sizes_.smallest *
                std::pow(sizes_.largest / sizes_.smallest, std::pow(random.uniform(), sizes_.skew));
            bank_.trigger({.frequency = minnaertFrequency(radius),
                           .rise = random.range(1.05f, 1.5f),
                           .amplitude = level_ * random.logRange(0.15f, 1.0f),
                           .decay = std::min(ringTime(radius), maxRing_),
                           .pan = random.range(-spread_, spread_)});
        }
        bank_.process(left, right);
    }

private:
    PoissonClock clock_;
    BubbleBank bank_;
    Sizes sizes_;
    float level_ = 0.05f;
    float spread_ = 0.9f;
    float maxRing_ = 0.12f;
};

} // namespace nh::audio
