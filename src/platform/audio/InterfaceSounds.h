#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SampleBuffer.h"

#include <array>
#include <memory>
#include <string_view>

namespace nh::audio {

// The interface sounds, rendered once at start-up: "click" (a 3 ms band-passed noise tick),
// "pop" (a sine falling from 400 to 150 Hz over 30 ms) and "chime" (three bell partials, 0.8 s).
class InterfaceSounds {
public:
    explicit InterfaceSounds(float sampleRate = 48000.0f);

    std::shared_ptr<const SampleBuffer> click() const { return click_; }
    std::shared_ptr<const SampleBuffer> pop() const { return pop_; }
    std::shared_ptr<const SampleBuffer> chime() const { return chime_; }
    static constexpr std::array<std::string_view, 3> names{"click", "pop", "chime"};

    // A buffer clip by name; an empty clip for an unknown name.
    AudioClip clip(std::string_view name) const;

private:
    std::shared_ptr<const SampleBuffer> click_, pop_, chime_;
};

} // namespace nh::audio
