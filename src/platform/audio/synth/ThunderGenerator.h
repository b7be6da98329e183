/*
 * Presents a thunder layer as a generator; the sample rate has to reach it before a reset, which
 * times the first roll in samples.
 */
#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/ThunderLayer.h"

namespace nh::audio {

// Thunder alone, for the mixer.
class ThunderGenerator final : public Generator {
protected:
    void onPrepare() override { thunder_.prepare(sampleRate()); }
    void onReset(std::uint64_t seed) override { thunder_.reset(seed); }
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    ThunderLayer thunder_;
};

} // namespace nh::audio
