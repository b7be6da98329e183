#pragma once

#include <array>
#include <cstddef>

namespace nh::audio {

// A fixed pool of voices for the banks of short sounds: starting one never allocates, and a
// full pool gives up its oldest voice. Voice must have a `bool active` member.
template <class Voice, std::size_t Size> class VoicePool {
public:
    void clear() {
        for (auto& voice : voices_) {
            voice.active = false;
        }
        nextSlot_ = 0;
        activeVoices_ = 0;
    }

    // A free voice (or the oldest), marked active, for the caller to set up.
    Voice& start() {
        Voice& voice = takeSlot();
        activeVoices_ += voice.active ? 0 : 1;
        voice.active = true;
        return voice;
    }

    // Runs `render` on every active voice in slot order; a voice for which it returns true has
    // finished and is freed.
    template <class Render> void forEachActive(Render&& render) {
        if (activeVoices_ == 0) {
            return;
        }
        for (auto& voice : voices_) {
            if (voice.active && render(voice)) {
                voice.active = false;
                --activeVoices_;
            }
        }
    }

private:
    Voice& takeSlot() {
        for (std::size_t i = 0; i < voices_.size(); ++i) {
            Voice& candidate = voices_[(nextSlot_ + i) % voices_.size()];
            if (!candidate.active) {
                nextSlot_ = (nextSlot_ + i + 1) % voices_.size();
                return candidate;
            }
        }
        Voice& oldest = voices_[nextSlot_];
        nextSlot_ = (nextSlot_ + 1) % voices_.size();
        return oldest;
    }

    std::array<Voice, Size> voices_{};
    std::size_t nextSlot_ = 0;
    std::size_t activeVoices_ = 0;
};

} // namespace nh::audio
