#pragma once

#include "platform/audio/synth/ModalBank.h"
#include "platform/audio/synth/Pcg32.h"
#include "platform/audio/synth/SlowDrift.h"

#include <array>
#include <cstdint>

namespace nh::audio {

// One generative meditation piece: a drone on root and fifth detuned by a few cents with a
// drifting brightness, a slowly changing pad, singing bowls (partials in beating pairs with long
// decays) and pentatonic bell notes without tempo. Each seed gives a different key, scale and mix.
class AmbientTrack {
public:
    void prepare(float sampleRate, float controlRate);
    void start(std::uint64_t seed);
    // Silence until the next start().
    void stop();
    void control();
    void process(float& left, float& right);

private:
    struct Oscillator {
        float increment = 0.0f;
        float phase = 0.0f;
        float gain = 0.0f;
        float pan = 0.0f;
    };
    struct PadNote {
        Oscillator oscillator;
        float level = 0.0f;
        float target = 0.0f;
        float holdTicks = 0.0f;
    };

    float scaleFrequency(int degree) const;
    void strikeBowl();
    void ringBell();
    void retunePad(PadNote& note);

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    float controlRate_ = 1500.0f;
    float rootHz_ = 110.0f;
    bool minor_ = false;
    float droneGain_ = 0.0f;
    float padGain_ = 0.0f;
    float bowlRate_ = 0.03f;
    float bellRate_ = 0.2f;
    float brightness_ = 0.3f;
    SlowDrift brightnessDrift_;
    std::array<Oscillator, 4> drone_{};
    std::array<PadNote, 3> pad_{};
    ModalBank resonators_;
    float samplesToBowl_ = 0.0f;
    float samplesToBell_ = 0.0f;
};

} // namespace nh::audio
