/*
 * Converts times to frames and collects the output of a generator or mixer as interleaved stereo
 * at 48 kHz. Both render functions cut the request into blocks.
 */
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/synth/Generator.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace nh::audio::testing {

inline constexpr float kRate = 48000.0f;

inline std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

inline std::vector<float> render(Generator& generator, std::size_t frames,
                                 std::size_t block = 512) {
    std::vector<float> out(2 * frames);
    for (std::size_t done = 0; done < frames; done += block) {
        // The last block is cut to the frames left: 1000 frames in blocks of 512 give 512 and 488.
        // A block of zero would never finish.
        generator.render(out.data() + 2 * done, std::min(block, frames - done));
    }
    return out;
}

// Appends `frames` frames of the mixer's output to `out`, in device-sized blocks.
inline void renderInto(AudioMixer& mixer, std::vector<float>& out, std::size_t frames,
                       std::size_t block = 480) {
    // Existing samples stay in place, so successive calls form one continuous recording.
    const std::size_t start = out.size();
    out.resize(start + 2 * frames);
    for (std::size_t done = 0; done < frames; done += block) {
        mixer.render(out.data() + start + 2 * done, std::min(block, frames - done));
    }
}

} // namespace nh::audio::testing
