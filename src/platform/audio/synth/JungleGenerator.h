#pragma once

#include "platform/audio/synth/BirdChorus.h"
#include "platform/audio/synth/FrogChorus.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfBandLowpass.h"
#include "platform/audio/synth/blocks/HalfRate.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/ModalBank.h"
#include "platform/audio/synth/blocks/PoissonClock.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// A rain forest: swelling cicada bands (4-8 kHz, amplitude-modulated at 30-200 Hz), frogs, birds
// and drips from the canopy in a dense reverb.
class JungleGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    struct Cicada {
        Biquad band;
        SlowDrift swell;
        float modulationHz = 60.0f;
        float carrierHz = 5000.0f;
        float carrierPhase = 0.0f;
        Pcg32 random = Pcg32();
        HalfRate halfRate;
        float phase = 0.0f;
        float gain = 0.0f;
        float pan = 0.0f;
    };

    float sing(Cicada& cicada);

    Pcg32 random_;
    ColouredNoise murmurNoise_;
    Biquad murmurLeft_, murmurRight_;
    std::array<Cicada, 3> cicadas_;
    FrogChorus frogs_;
    BirdChorus birds_;
    PoissonClock dripClock_;
    ModalBank drips_;
    HalfRateReverb canopy_;
    // Cicadas, frogs and birds run at half rate and nothing else reaches the top octave: this keeps
    // their mirror images out of it.
    HalfBandLowpass top_;
};

} // namespace nh::audio
