#include "platform/audio/synth/AmbientTrack.h"

#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/Panner.h"

#include <cmath>
#include <initializer_list>

namespace nh::audio {

namespace {
constexpr std::array<int, 5> kMajorPentatonic = {0, 2, 4, 7, 9};
constexpr std::array<int, 5> kMinorPentatonic = {0, 3, 5, 7, 10};
constexpr float kLowestTonicHz = 98.0f; // G2
constexpr float kDroneGain = 0.05f;
constexpr float kPadGain = 0.025f;
// The drone's slow swell with the breath: +-0.6 dB.
constexpr float kBreathDepth = 0.07f;

float cents(float amount) {
    return std::pow(2.0f, amount / 1200.0f);
}
float semitones(int count) {
    return std::pow(2.0f, static_cast<float>(count) / 12.0f);
}
} // namespace

void AmbientTrack::prepare(float sampleRate, float controlRate) {
    sampleRate_ = sampleRate;
    controlRate_ = controlRate;
    brightnessDrift_.prepare(20.0f, controlRate);
    resonators_.prepare(sampleRate);
    breathIncrement_ = 1.0f / (kBreathCycleSeconds * controlRate);
}

float AmbientTrack::scaleFrequency(int degree) const {
    const auto& scale = minor_ ? kMinorPentatonic : kMajorPentatonic;
    const int octave = degree / 5;
    const int steps = scale[static_cast<std::size_t>(degree % 5)] + 12 * octave;
    return rootHz_ * semitones(steps);
}

void AmbientTrack::start(std::uint64_t seed, int tonic) {
    random_.reseed(seed, 0x6d757369ULL);
    minor_ = random_.chance(0.5f);
    // The relative minor uses the very notes of the major pentatonic, three semitones lower.
    const float tonicHz = kLowestTonicHz * semitones(((tonic % kTonics) + kTonics) % kTonics);
    rootHz_ = minor_ ? tonicHz / semitones(3) : tonicHz;
    // Each piece leans on different elements, at the same overall level.
    droneGain_ = kDroneGain;
    padGain_ = kPadGain;
    bowlRate_ = random_.range(1.0f / 30.0f, 1.0f / 20.0f);
    phraseChance_ = random_.range(0.4f, 0.6f);
    brightnessDrift_.reset(random_);
    // Root and fifth sound in exact 3:2, so their overtones coincide instead of beating; each has
    // a faint partner a few cents off that adds life without a throb (at most 1 dB).
    const std::array<float, 4> ratios = {1.0f, cents(4.0f), 1.5f, 1.5f * cents(-5.0f)};
    const std::array<float, 4> gains = {1.0f, 0.06f, 0.6f, 0.04f};
    for (std::size_t i = 0; i < drone_.size(); ++i) {
        drone_[i] = {.increment = rootHz_ * ratios[i] / sampleRate_,
                     .phase = random_.uniform(),
                     .gain = gains[i],
                     .pan = i % 2 == 0 ? -0.4f : 0.4f};
    }
    for (auto& note : pad_) {
        note.level = 0.0f;
        note.oscillator.phase = random_.uniform();
        retunePad(note);
        note.holdTicks *= random_.uniform();
    }
    resonators_.clear();
    samplesToBowl_ = random_.range(0.5f, 4.0f) * sampleRate_;
    breathPhase_ = 0.0f;
    bellsLeft_ = 0;
    samplesToBell_ = 1e30f;
}

void AmbientTrack::stop() {
    droneGain_ = 0.0f;
    padGain_ = 0.0f;
    resonators_.clear();
    samplesToBowl_ = samplesToBell_ = 1e30f;
    bellsLeft_ = 0;
}

void AmbientTrack::retunePad(PadNote& note) {
    const int degree = 5 + static_cast<int>(random_.next() % 8);
    note.oscillator.increment = scaleFrequency(degree) / sampleRate_;
    note.oscillator.pan = random_.range(-0.6f, 0.6f);
    note.target = random_.range(0.6f, 1.0f);
    // A note holds for two to four breaths.
    note.holdTicks =
        static_cast<float>(2 + random_.next() % 3) * kBreathCycleSeconds * controlRate_;
}

// A new breath may open a phrase of two to four bell notes, one every second or so.
void AmbientTrack::beginBreath() {
    if (droneGain_ > 0.0f && random_.chance(phraseChance_)) {
        bellsLeft_ = 2 + static_cast<int>(random_.next() % 3);
        samplesToBell_ = random_.range(0.2f, 0.6f) * sampleRate_;
    }
}

void AmbientTrack::control() {
    brightness_ = 0.25f + 0.2f * brightnessDrift_.advance(random_);
    breathPhase_ += breathIncrement_;
    if (breathPhase_ >= 1.0f) {
        breathPhase_ -= 1.0f;
        beginBreath();
    }
    // Rises over the in-breath (first half of the cycle), falls over the out-breath.
    breath_ = -std::cos(2.0f * 3.14159265f * breathPhase_);
    // Pad notes swell in over one in-breath, hold, fade out and come back on another degree.
    const float step = 1.0f / (0.5f * kBreathCycleSeconds * controlRate_);
    for (auto& note : pad_) {
        note.holdTicks -= 1.0f;
        if (note.holdTicks <= 0.0f) {
            note.level = std::fmax(0.0f, note.level - step);
            if (note.level == 0.0f) {
                retunePad(note);
            }
        } else {
            note.level = std::fmin(note.target, note.level + step);
        }
    }
}

// A singing bowl: three partials, each as a pair a hertz or two apart so that they beat.
void AmbientTrack::strikeBowl() {
    const float fundamental = scaleFrequency(5 + static_cast<int>(random_.next() % 5)) * 2.0f;
    const float pan = random_.range(-0.5f, 0.5f);
    constexpr std::array<float, 3> kPartials = {1.0f, 2.71f, 5.12f};
    for (std::size_t i = 0; i < kPartials.size(); ++i) {
        const float frequency = fundamental * kPartials[i];
        const float decay = random_.range(10.0f, 40.0f) / static_cast<float>(i + 1);
        const float amplitude = 0.03f / static_cast<float>(i + 1);
        for (const float beat : {-0.5f, 0.5f}) {
            resonators_.trigger({.frequency = frequency + beat * random_.range(0.5f, 2.0f),
                                 .glide = 1.0f,
                                 .amplitude = amplitude,
                                 .attack = 0.01f,
                                 .decay = decay,
                                 .pan = pan});
        }
    }
}

void AmbientTrack::ringBell() {
    const float frequency = scaleFrequency(10 + static_cast<int>(random_.next() % 7));
    resonators_.trigger({.frequency = frequency,
                         .glide = 1.0f,
                         .amplitude = random_.range(0.012f, 0.02f),
                         .attack = 0.02f,
                         .decay = random_.range(2.0f, 5.0f),
                         .pan = random_.range(-0.7f, 0.7f)});
}

void AmbientTrack::process(float& left, float& right) {
    samplesToBowl_ -= 1.0f;
    if (samplesToBowl_ <= 0.0f) {
        strikeBowl();
        samplesToBowl_ = random_.exponential(bowlRate_) * sampleRate_ + 5.0f * sampleRate_;
    }
    samplesToBell_ -= 1.0f;
    if (samplesToBell_ <= 0.0f && bellsLeft_ > 0) {
        ringBell();
        --bellsLeft_;
        samplesToBell_ = bellsLeft_ > 0 ? random_.range(0.7f, 1.3f) * sampleRate_ : 1e30f;
    }
    const float droneGain = droneGain_ * (1.0f + kBreathDepth * breath_);
    for (auto& oscillator : drone_) {
        const float fundamental = fastSine(oscillator.phase);
        const float overtones =
            brightness_ * (fastSine(advancePhase(oscillator.phase, oscillator.phase)) +
                           0.5f * brightness_ *
                               fastSine(advancePhase(oscillator.phase, 2.0f * oscillator.phase)));
        oscillator.phase = advancePhase(oscillator.phase, oscillator.increment);
        const float sample = droneGain * oscillator.gain * (fundamental + overtones);
        left += sample * (0.5f - 0.5f * oscillator.pan);
        right += sample * (0.5f + 0.5f * oscillator.pan);
    }
    for (auto& note : pad_) {
        Oscillator& oscillator = note.oscillator;
        const float sample = padGain_ * note.level *
                             (fastSine(oscillator.phase) +
                              0.3f * fastSine(advancePhase(oscillator.phase, oscillator.phase)));
        oscillator.phase = advancePhase(oscillator.phase, oscillator.increment);
        left += sample * (0.5f - 0.5f * oscillator.pan);
        right += sample * (0.5f + 0.5f * oscillator.pan);
    }
    resonators_.process(left, right);
}

} // namespace nh::audio
