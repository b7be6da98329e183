#pragma once

#include <cstddef>

namespace nh::audio {

// The playing state of one clip. Created on the main thread, then used only by the audio thread
// until it is handed back for deletion; none of these calls allocates.
class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    // Writes `frames` stereo frames; silence once a non-looping clip has ended.
    virtual void render(float* interleavedStereo, std::size_t frames) = 0;
    virtual bool finished() const = 0;
    // Back to the beginning (buffers); endless generators carry on.
    virtual void rewind() = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void setIntensity(float intensity) = 0;
};

} // namespace nh::audio
