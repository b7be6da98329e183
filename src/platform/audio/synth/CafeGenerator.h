#pragma once

#include "platform/audio/synth/BabbleVoice.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/Biquad.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"
#include "platform/audio/synth/blocks/HalfRateReverb.h"
#include "platform/audio/synth/blocks/ModalBank.h"
#include "platform/audio/synth/blocks/PoissonClock.h"

#include <array>

namespace nh::audio {

// A busy café: eight unintelligible talkers, clinks of cups and spoons, room tone and a room
// reverb of about one second.
class CafeGenerator final : public Generator {
protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    void clink();

    Pcg32 random_;
    std::array<BabbleVoice, 8> talkers_;
    PoissonClock clinkClock_;
    ModalBank clinks_;
    ColouredNoise roomNoise_;
    Biquad roomFilter_;
    HalfRateReverb room_;
};

} // namespace nh::audio
