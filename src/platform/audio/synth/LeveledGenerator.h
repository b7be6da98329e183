#pragma once

#include "platform/audio/synth/Generator.h"

#include <memory>

namespace nh::audio {

// Applies a fixed gain and the soft limiter to another generator: a scene or mixer layer at its
// calibrated loudness with peaks held below the true-peak limit. A very slow level rider follows
// a loudness-weighted, gated measure of the last tens of seconds and steers it (by a few dB at
// most) to the common target, so sparse or slowly wandering scenes neither sag nor swell over
// any minute, while everything faster than a few seconds (crest, surf cycles, gusts) passes. A
// steady source (plain noise) needs no rider and skips the meter.
class LeveledGenerator final : public Generator {
public:
    LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb);

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onIntensityTarget(float intensity) override { inner_->setIntensity(intensity); }
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    // Both channels side by side: each step of the meter's filters is one vector operation.
    using Pair = double __attribute__((vector_size(16)));
    // One section of the loudness meter's weighting, in double: its low cut sits so close to DC
    // that single precision would misplace the poles.
    struct Section {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };
    // Direct form I: the feedback chain from one output to the next is a single multiply and
    // add, half the latency of the transposed form, and latency is what bounds this loop.
    struct State {
        Pair x1{}, x2{}, y1{}, y2{};
        Pair process(const Section& s, Pair x) {
            const Pair y = ((s.b0 * x + s.b1 * x1) + (s.b2 * x2 - s.a2 * y2)) - s.a1 * y1;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };

    void measure(const float* interleavedStereo, std::size_t frames);
    void addBlock(double power);

    std::unique_ptr<Generator> inner_;
    float gain_;
    Section shelf_;
    Section lowCut_;
    State shelfState_;
    State lowCutState_;
    double energy_ = 0.0; // of the control period being rendered
    // Weighted power (at the calibrated gain) in 0.4 s blocks: the recent level the rider steers,
    // and the long-run level of every audible block, which gates out the pauses between sounds.
    double blockEnergy_ = 0.0;
    int blockPeriods_ = 0;
    int periodsPerBlock_ = 1;
    double blockScale_ = 1.0;
    double recentPower_ = 0.0;
    double longRunPower_ = 0.0;
    double blocks_ = 0.0;
    double recentBlocks_ = 1.0;
    double longRunBlocks_ = 1.0;
    bool rides_ = true; // a steady source keeps its calibrated gain: no meter, no rider
    float rider_ = 1.0f;
    float riderTarget_ = 1.0f;
    float riderSmoothing_ = 1.0f;
};

} // namespace nh::audio
