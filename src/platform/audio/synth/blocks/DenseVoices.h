#pragma once

#include <array>
#include <cstddef>

namespace nh::audio {

// A fixed pool of voices kept packed at the front of the array, so that rendering touches only the
// sounding ones: dense event textures (drops, bubbles, hailstones) cost what they play. A full
// pool refuses new voices rather than cutting a sounding one.
template <class Voice, std::size_t Size> class DenseVoices {
public:
    void clear() { count_ = 0; }

    // A voice for the caller to set up, or nullptr when every voice is sounding.
    Voice* start() { return count_ < Size ? &voices_[count_++] : nullptr; }

    // Runs `render` on every sounding voice; a voice for which it returns true is freed.
    template <class Render> void forEach(Render&& render) {
        for (std::size_t i = 0; i < count_;) {
            if (render(voices_[i])) {
                voices_[i] = voices_[--count_];
            } else {
                ++i;
            }
        }
    }

    std::size_t size() const { return count_; }

private:
    std::array<Voice, Size> voices_{};
    std::size_t count_ = 0;
};

} // namespace nh::audio
