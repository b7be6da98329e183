#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/BurstBank.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/ModalBank.h"
#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>

namespace nh::audio {

// Inside a train: low rumble with a swaying 60-120 Hz body resonance; at every rail joint the
// wheels of the near bogie strike in a pair (two axles), and the far bogie's pair follows, so
// every rail length brings two pairs of knocks; the carriage rattles in the mid-range, a little
// differently at each side. Rails are laid in lengths that differ a little, and the speed wanders,
// so the rhythm of the joints never settles into a loop.
class TrainGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void strike(float pan);

    Pcg32 random_;
    ColouredNoise rumbleNoise_, bodyNoise_, rattleNoiseLeft_, rattleNoiseRight_;
    Biquad rumbleFilter_, bodyFilter_, rattleLeft_, rattleRight_;
    float rattleGain_ = 0.0f;
    float rumbleGain_ = 0.0f;
    SlowDrift sway_, speedDrift_;
    float bodyGain_ = 0.0f;
    float speed_ = 25.0f;      // metres per second
    float railLength_ = 25.0f; // metres, of the rail being crossed
    float samplesIntoRail_ = 0.0f;
    std::size_t nextAxle_ = 0;
    float motorPhase_ = 0.0f;
    ModalBank thumps_;
    BurstBank clacks_;
    OnePole cabinLeft_, cabinRight_;
};

} // namespace nh::audio
