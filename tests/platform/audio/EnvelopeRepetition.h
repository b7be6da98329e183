#pragma once

#include "platform/audio/synth/blocks/Biquad.h"

#include <array>
#include <cstddef>
#include <vector>

namespace nh::audio::testing {

// Looks for repetition in a long recording: the level in eight octave bands (63 Hz-8 kHz) of the
// mono mix is taken every quarter second, and the frame-to-frame change of that spectral envelope
// is correlated with itself at every lag in a range. A sound that never repeats, however slowly
// it swells, stays near zero; a loop, a recycled buffer or a random sequence that wraps shows up
// as a peak at its period. Fed in blocks of any size.
class EnvelopeRepetition {
public:
    static constexpr std::size_t kBands = 8;
    static constexpr double kFrameSeconds = 0.25;

    explicit EnvelopeRepetition(float sampleRate);

    void add(const float* interleavedStereo, std::size_t frames);

    // Largest correlation over lags between the two bounds (seconds), each lag using all frame
    // pairs that far apart.
    double largestCorrelation(double shortestLag, double longestLag) const;
    std::size_t frames() const { return levels_.size(); }

private:
    std::array<Biquad, kBands> bands_;
    std::array<double, kBands> energy_{};
    std::size_t framesPerFrame_;
    std::size_t inFrame_ = 0;
    std::vector<std::array<double, kBands>> levels_; // dB per band per frame
};

} // namespace nh::audio::testing
