#include "platform/audio/synth/AmbientTrack.h"

#include "platform/audio/synth/FastSine.h"
#include "platform/audio/synth/Panner.h"

#include <cmath>
#include <initializer_list>

namespace nh::audio {

namespace {
constexpr std::array<int, 5> kMajorPentatonic = {0, 2, 4, 7, 9};
constexpr std::array<int, 5> kMinorPentatonic = {0, 3, 5, 7, 10};
constexpr std::array<float, 5> kRootsHz = {98.0f, 103.8f, 110.0f, 116.5f, 130.8f}; // G2..C3

float cents(float amount) {
    return std::pow(2.0f, amount / 1200.0f);
}
} // namespace

void AmbientTrack::prepare(float sampleRate, float controlRate) {
    sampleRate_ = sampleRate;
    controlRate_ = controlRate;
    brightnessDrift_.prepare(20.0f, controlRate);
    resonators_.prepare(sampleRate);
}

float AmbientTrack::scaleFrequency(int degree) const {
    const auto& scale = minor_ ? kMinorPentatonic : kMajorPentatonic;
    const int octave = degree / 5;
    const int semitones = scale[static_cast<std::size_t>(degree % 5)] + 12 * octave;
    return rootHz_ * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

void AmbientTrack::start(std::uint64_t seed) {
    random_.reseed(seed, 0x6d757369ULL);
    rootHz_ = kRootsHz[random_.next() % kRootsHz.size()];
    minor_ = random_.chance(0.5f);
    // Each piece leans on different elements.
    droneGain_ = random_.range(0.04f, 0.055f);
    padGain_ = random_.range(0.02f, 0.03f);
    bowlRate_ = random_.range(1.0f / 30.0f, 1.0f / 20.0f);
    bellRate_ = random_.range(0.15f, 0.25f);
    brightnessDrift_.reset(random_);
    const std::array<float, 4> ratios = {cents(-4.0f), cents(5.0f), 1.5f * cents(-3.0f),
                                         1.5f * cents(6.0f)};
    for (std::size_t i = 0; i < drone_.size(); ++i) {
        drone_[i] = {.increment = rootHz_ * ratios[i] / sampleRate_,
                     .phase = random_.uniform(),
                     .gain = i < 2 ? 1.0f : 0.6f,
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
    samplesToBell_ = random_.range(1.0f, 6.0f) * sampleRate_;
}

void AmbientTrack::stop() {
    droneGain_ = 0.0f;
    padGain_ = 0.0f;
    resonators_.clear();
    samplesToBowl_ = samplesToBell_ = 1e30f;
}

void AmbientTrack::retunePad(PadNote& note) {
    const int degree = 5 + static_cast<int>(random_.next() % 8);
    note.oscillator.increment = scaleFrequency(degree) / sampleRate_;
    note.oscillator.pan = random_.range(-0.6f, 0.6f);
    note.target = random_.range(0.5f, 1.0f);
    note.holdTicks = random_.range(15.0f, 35.0f) * controlRate_;
}

void AmbientTrack::control() {
    brightness_ = 0.25f + 0.2f * brightnessDrift_.advance(random_);
    // Pad notes swell in, hold, fade out and come back on another degree of the scale.
    const float step = 1.0f / (5.0f * controlRate_);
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
                         .amplitude = random_.range(0.01f, 0.025f),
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
    if (samplesToBell_ <= 0.0f) {
        ringBell();
        samplesToBell_ = random_.exponential(bellRate_) * sampleRate_ + 0.5f * sampleRate_;
    }
    for (auto& oscillator : drone_) {
        const float fundamental = fastSine(oscillator.phase);
        const float overtones =
            brightness_ * (fastSine(advancePhase(oscillator.phase, oscillator.phase)) +
                           0.5f * brightness_ *
                               fastSine(advancePhase(oscillator.phase, 2.0f * oscillator.phase)));
        oscillator.phase = advancePhase(oscillator.phase, oscillator.increment);
        const float sample = droneGain_ * oscillator.gain * (fundamental + overtones);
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
