#pragma once

#include "platform/audio/synth/AmbientTrack.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Reverb.h"

#include <array>

namespace nh::audio {

// An endless playlist of generative meditation pieces of three to five minutes each, all in one
// shared key, cross-faded over twelve seconds, in a long hall reverb.
class MeditationMusicGenerator final : public Generator {
public:
    static constexpr float kCrossFadeSeconds = 12.0f;

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void beginNextTrack();

    std::array<AmbientTrack, 2> tracks_;
    std::size_t playing_ = 0;
    std::uint64_t seed_ = 0;
    int tonic_ = 0; // the key every piece of this playlist shares
    std::uint64_t tracksStarted_ = 0;
    float ticksLeftInTrack_ = 0.0f;
    float fade_ = 1.0f; // 1: only the playing track; below 1 the previous one is still fading out
    std::array<float, 2> trackGains_{1.0f, 0.0f};
    Reverb hall_;
};

} // namespace nh::audio
