#pragma once

#include "platform/audio/synth/blocks/OnePole.h"
#include "platform/audio/synth/blocks/Pcg32.h"

#include <cstdint>

namespace nh::audio {

// Now and then an insect passes: a buzzing wing tone with amplitude modulation, louder and higher
// as it approaches (Doppler and 1/r), lower as it leaves.
class InsectFlyby {
public:
    void prepare(float sampleRate, float meanIntervalSeconds);
    void reset(std::uint64_t seed);
    void process(float& left, float& right);

private:
    void startPass();

    Pcg32 random_;
    OnePole tone_;
    float sampleRate_ = 48000.0f;
    float meanInterval_ = 20.0f;
    float samplesWaiting_ = 0.0f;
    bool passing_ = false;
    float t_ = 0.0f;
    float duration_ = 3.0f;
    float speed_ = 2.0f;
    float closest_ = 0.5f;
    float wingHz_ = 200.0f;
    float phase_ = 0.0f;
    float wobblePhase_ = 0.0f;
    float direction_ = 1.0f;
};

} // namespace nh::audio
