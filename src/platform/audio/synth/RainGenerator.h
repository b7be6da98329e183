#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/RainLayer.h"
#include "platform/audio/synth/ThunderLayer.h"

namespace nh::audio {

// Rain from drizzle to storm; thunder joins at the top of the range.
class RainGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    RainLayer rain_;
    ThunderLayer thunder_;
    float thunderLevel_ = 0.0f;
};

} // namespace nh::audio
