#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfBandLowpass.h"
#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/Panner.h"
#include "platform/audio/synth/blocks/SlowDrift.h"
#include "platform/audio/synth/blocks/StereoBlock.h"

#include <array>

namespace nh::audio {

// Crickets at night. Each singer is of one of two species: field crickets chirp 3-5 pulses of a
// 3.6-4.6 kHz carrier every 0.55-0.95 s; tree crickets chirp 7-11 quicker pulses at 2.7-3.4 kHz
// about twice a second. Every singer keeps its own slightly wandering period, so the chorus drifts
// in and out of step. A few are near; the rest, far off, blur into a ringing chorus over the low
// night air.
class CricketsGenerator final : public Generator {
public:
    struct Species {
        float lowHz, highHz;                 // carrier range
        float shortestPeriod, longestPeriod; // seconds between chirps
        int fewestPulses, mostPulses;
        float pulseSpacing, pulseLength; // seconds
    };

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Cricket {
        const Species* species = nullptr;
        float carrierHz = 4500.0f;
        float basePeriod = 0.7f;
        float chirpPeriod = 0.7f;
        int pulses = 4;
        float chirpSeconds = 0.07f;
        float gain = 0.1f;
        Panner panner;
        float phase = 0.0f;
        float clock = 0.0f; // seconds since the chirp began
        Pcg32 random = Pcg32();
        HalfRate halfRate;
    };
    static constexpr std::size_t kCrickets = 12;
    static constexpr std::size_t kNear = 4;

    float render(Cricket& cricket);
    bool restsThrough(Cricket& cricket, std::size_t frames) const;
    // The song's own rate: half the output rate (carriers and their second harmonic stay under
    // 10 kHz).
    float songRate() const { return 0.5f * sampleRate(); }

    Pcg32 random_;
    std::array<Cricket, kCrickets> crickets_{};
    ColouredNoise airNoiseLeft_, airNoiseRight_;
    Biquad airLeft_, airRight_;
    HalfRateReverb field_;
    // Everything here lies under 6 kHz: this keeps the half-rate singers' images out of the top.
    HalfBandLowpass top_;
    SlowDrift swell_;
    float nearGain_ = 1.0f;
};

} // namespace nh::audio
