#pragma once

#include "platform/audio/synth/Generator.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace nh::audio {

// A 19-tap half-band low-pass on interleaved stereo (a Kaiser-windowed sinc: half its taps are
// zero), flat to 7 kHz at 48 kHz, -6 dB at a quarter of the sample rate and at least 63 dB down
// above 19 kHz. After voices run at half the rate and interpolated linearly, it takes out the
// mirror images of their tones, which the interpolation leaves only 20-30 dB down near the top of
// the band. It filters a control period at a time, four samples at once. The output lags by nine
// samples.
class HalfBandLowpass {
public:
    // Filters up to Generator::kControlFrames interleaved stereo frames in place.
    void process(float* interleavedStereo, std::size_t frames) {
        for (std::size_t side = 0; side < 2; ++side) {
            Channel& channel = channels_[side];
            for (std::size_t i = 0; i < frames; ++i) {
                channel.input[kDelay + i] = interleavedStereo[2 * i + side];
            }
            // Four outputs at a time; the last group may run past `frames` into stale samples,
            // and those outputs are dropped.
            for (std::size_t i = 0; i < frames; i += kLanes) {
                const float* x = channel.input.data() + i + kCentre;
                Lanes sum = 0.5f * load(x);
                for (std::size_t k = 0; k < kTaps; ++k) {
                    sum += kCoefficients[k] * (load(x - 1 - 2 * k) + load(x + 1 + 2 * k));
                }
                std::memcpy(filtered_.data() + i, &sum, sizeof sum);
            }
            for (std::size_t i = 0; i < frames; ++i) {
                interleavedStereo[2 * i + side] = filtered_[i];
            }
            std::memmove(channel.input.data(), channel.input.data() + frames,
                         kDelay * sizeof(float));
        }
    }
    void reset() {
        for (Channel& channel : channels_) {
            channel.input.fill(0.0f);
        }
    }

private:
    static constexpr std::size_t kTaps = 5; // non-zero taps each side of the centre
    static constexpr std::size_t kCentre = 2 * kTaps - 1;
    static constexpr std::size_t kDelay = 2 * kCentre; // samples of history carried over
    static constexpr std::array<float, kTaps> kCoefficients = {
        0.308622133f, -0.079300270f, 0.027123313f, -0.007168965f, 0.000723789f};
    static constexpr std::size_t kLanes = 4;
    using Lanes = float __attribute__((vector_size(16)));
    static Lanes load(const float* x) {
        Lanes lanes;
        std::memcpy(&lanes, x, sizeof lanes);
        return lanes;
    }
    struct Channel {
        std::array<float, kDelay + Generator::kControlFrames + kLanes> input{};
    };
    std::array<Channel, 2> channels_;
    std::array<float, Generator::kControlFrames + kLanes> filtered_{};
};

} // namespace nh::audio
