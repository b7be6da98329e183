/*
 * Fills each output block from the clip's stored stereo frames, going back to the start while
 * looping and padding with silence once a one-shot clip has ended.
 */
#include "platform/audio/BufferPlayer.h"

#include <algorithm>

namespace nh::audio {

void BufferPlayer::render(float* out, std::size_t frames) {
    const std::size_t length = buffer_->frames();
    const float* samples = buffer_->interleaved.data();
    std::size_t written = 0;
    while (written < frames) {
        if (position_ >= length) {
            // The zero-length test matters even when looping: an empty buffer would otherwise keep
            // this loop turning without writing a frame.
            if (!looping_ || length == 0) {
                std::fill(out + 2 * written, out + 2 * frames, 0.0f);
                return;
            }
            position_ = 0;
        }
        const std::size_t count = std::min(frames - written, length - position_);
        std::copy(samples + 2 * position_, samples + 2 * (position_ + count), out + 2 * written);
        position_ += count;
        written += count;
    }
}

} // namespace nh::audio
