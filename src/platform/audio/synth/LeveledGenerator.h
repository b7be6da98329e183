#pragma once

#include "platform/audio/synth/Generator.h"

#include <memory>

namespace nh::audio {

// Applies a fixed gain and the soft limiter to another generator: a scene or mixer layer at its
// calibrated loudness with peaks held below the true-peak limit.
class LeveledGenerator final : public Generator {
public:
    LeveledGenerator(std::unique_ptr<Generator> inner, float gainDb);

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override { inner_->reset(seed); }
    void onIntensityTarget(float intensity) override { inner_->setIntensity(intensity); }
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    std::unique_ptr<Generator> inner_;
    float gain_;
};

} // namespace nh::audio
