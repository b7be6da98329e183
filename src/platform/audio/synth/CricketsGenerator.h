#pragma once

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ColouredNoise.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/Panner.h"
#include "platform/audio/synth/Reverb.h"

#include <array>

namespace nh::audio {

// Field crickets at night: each chirps 3-5 Hann-windowed syllables of a 4.3-5 kHz carrier (with
// its second harmonic) every 0.55-0.95 s, over a faint night-air bed.
class CricketsGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Cricket {
        float carrierHz = 4500.0f;
        float chirpPeriod = 0.7f;
        int syllables = 4;
        float gain = 0.1f;
        Panner panner;
        float phase = 0.0f;
        float clock = 0.0f; // seconds since the chirp began
    };
    static constexpr std::size_t kCrickets = 7;
    static constexpr float kSyllableSpacing = 0.017f;
    static constexpr float kSyllableLength = 0.011f;

    float render(Cricket& cricket);

    Pcg32 random_;
    std::array<Cricket, kCrickets> crickets_{};
    ColouredNoise airNoise_;
    Biquad airFilter_;
    Reverb field_;
};

} // namespace nh::audio
