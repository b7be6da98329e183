#pragma once

#include "platform/audio/synth/blocks/ModalBank.h"
#include "platform/audio/synth/blocks/Pcg32.h"
#include "platform/audio/synth/blocks/SlowDrift.h"

#include <array>
#include <cstdint>

namespace nh::audio {

// One generative meditation piece: a drone on root and fifth that breathes, a slowly changing pad,
// singing bowls (partials in beating pairs with long decays) and short phrases of pentatonic bells.
// Everything moves at the pace of the breathing guide's nine-second cycle: the drone swells on
// the in-breath and settles on the out-breath, pad notes change and bell phrases begin with a new
// breath. A playlist gives its pieces one shared set of notes: each piece is the major pentatonic
// on the shared tonic or its relative minor, so no change of piece brings a semitone clash.
class AmbientTrack {
public:
    static constexpr float kBreathCycleSeconds = 9.0f;
    // The shared tonics a playlist may use (G2 to C3), in semitones above G2.
    static constexpr int kTonics = 6;

    void prepare(float sampleRate, float controlRate);
    // `tonic` (0 .. kTonics-1) is the playlist's shared key; the seed picks the mode and the mix.
    void start(std::uint64_t seed, int tonic);
    float rootHz() const { return rootHz_; }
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
    void beginBreath();
    void retunePad(PadNote& note);

    Pcg32 random_;
    float sampleRate_ = 48000.0f;
    float controlRate_ = 1500.0f;
    float rootHz_ = 110.0f;
    bool minor_ = false;
    float droneGain_ = 0.0f;
    float padGain_ = 0.0f;
    float bowlRate_ = 0.03f;
    float phraseChance_ = 0.5f;
    float breathPhase_ = 0.0f;
    float breathIncrement_ = 0.0f;
    float breath_ = 0.0f; // -1 .. 1, rising through the in-breath
    int bellsLeft_ = 0;
    float brightness_ = 0.3f;
    SlowDrift brightnessDrift_;
    std::array<Oscillator, 4> drone_{};
    std::array<PadNote, 3> pad_{};
    ModalBank resonators_;
    float samplesToBowl_ = 0.0f;
    float samplesToBell_ = 0.0f;
};

} // namespace nh::audio
