/*
 * Plays a shared, read-only sample buffer; the player itself holds only a position and a loop
 * flag, so its changes never reach the samples.
 */
#pragma once

#include "platform/audio/ClipPlayer.h"
#include "platform/audio/SampleBuffer.h"

#include <memory>

namespace nh::audio {

class BufferPlayer final : public ClipPlayer {
public:
    explicit BufferPlayer(std::shared_ptr<const SampleBuffer> buffer)
        : buffer_(std::move(buffer)) {}

    void render(float* interleavedStereo, std::size_t frames) override;
    bool finished() const override { return !looping_ && position_ >= buffer_->frames(); }
    void rewind() override { position_ = 0; }
    void setLooping(bool looping) override { looping_ = looping; }
    void setIntensity(float) override {}

private:
    std::shared_ptr<const SampleBuffer> buffer_;
    // Counted in stereo frames, not floats: frame 100 starts at sample 200.
    std::size_t position_ = 0;
    bool looping_ = false;
};

} // namespace nh::audio
