#pragma once

#include "platform/audio/synth/blocks/BandPass.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>
#include <cstdint>

namespace nh::audio {

// Wind as moving air. A speed signal (gusts every 5-9 s, turbulence under a second, a small slow
// walk) drives the turbulent rumble of air against the listener (level
// ~ speed^1.5, below 150 Hz), the rush of air through obstacles (a broad band whose centre rises
// with speed, level ~ speed^2), the hiss of the fastest air (level ~ speed^3, so it comes and
// goes with the gusts) and, at higher speeds, Aeolian whistles whose pitch follows the speed.
// An optional low-pass muffles it (wind heard through falling snow).
class GustingWind {
public:
    void prepare(float sampleRate, float controlRate);
    void reset(std::uint64_t seed);
    void setMuffle(float cutoffHz);
    // Scales the whistles (1 by default): snow on the wires and twigs damps them.
    void setWhistleLevel(float gain) { whistleLevel_ = gain; }
    // Advances the speed signal; returns how far the current gust lifts the speed above the mean
    // (0 in a lull, ~1 at the top of a strong gust).
    float control(float intensity);
    // Adds `frames` interleaved stereo frames of wind to the buffer.
    void process(float* interleavedStereo, std::size_t frames);

    // Mean wind speed in m/s at a strength in [0, 1]: 2 (light air) to 24 (storm).
    static float meanSpeed(float intensity);

private:
    struct Channel {
        ColouredNoise pink, brown;
        BandPass rush;
        OnePole rumble, hiss, muffle;
    };
    static constexpr std::size_t kWhistles = 4;

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    float nextGust();

    SlowDrift walk_, turbulence_, whistleDrift_;
    float controlStep_ = 1.0f / 1500.0f;
    float gustAge_ = 0.0f;
    float gustLength_ = 4.0f;
    float gustPeak_ = 0.0f;
    float secondsToGust_ = 0.0f;
    std::array<Channel, 2> channels_;
    std::array<BandPass, kWhistles> whistles_;
    std::array<float, kWhistles> whistleGains_{};
    float muffleHz_ = 0.0f;
    float whistleLevel_ = 1.0f;
    float rushGain_ = 0.0f;
    float rumbleGain_ = 0.0f;
    float hissGain_ = 0.0f;
};

} // namespace nh::audio
