/*
 * Plays an endless chain of pieces by alternating two track slots, so the outgoing piece keeps
 * sounding in one while the next starts in the other. The control step counts down the current
 * piece, swaps slots when it runs out and sets both gains. The render loop sums the tracks whose
 * gain is above zero and feeds the mix to one shared reverb, whose tail carries over from piece to
 * piece.
 */
#include "platform/audio/synth/MeditationMusicGenerator.h"

#include "platform/audio/synth/blocks/Pcg32.h"

#include <cmath>
#include <numbers>

namespace nh::audio {

void MeditationMusicGenerator::onPrepare() {
    for (auto& track : tracks_) {
        track.prepare(sampleRate(), controlRate());
    }
    hall_.prepare(sampleRate(), 3.0f);
    hall_.setDecay(9.0f, 4000.0f);
}

void MeditationMusicGenerator::onReset(std::uint64_t seed) {
    seed_ = seed;
    tonic_ = static_cast<int>(Pcg32(seed, 0x6b657921ULL).next() % AmbientTrack::kTonics);
    tracksStarted_ = 0;
    // beginNextTrack() flips the slot first, so starting from 1 puts the first piece in slot 0.
    playing_ = 1;
    hall_.reset();
    for (auto& track : tracks_) {
        track.stop();
    }
    // The first piece fades in from silence like any other, so the hall never echoes a hard start.
    beginNextTrack();
    trackGains_ = {0.0f, 0.0f};
}

void MeditationMusicGenerator::beginNextTrack() {
    playing_ = 1 - playing_;
    const std::uint64_t trackSeed = seed_ * 0x9e3779b97f4a7c15ULL + tracksStarted_++;
    tracks_[playing_].start(trackSeed, tonic_);
    Pcg32 lengths(trackSeed, 0x6c656e67ULL);
    // The shortest piece, 180 s, far outlasts the cross-fade, so a slot has gone silent before it
    // is started again.
    ticksLeftInTrack_ = lengths.range(180.0f, 300.0f) * controlRate();
    fade_ = 0.0f;
}

void MeditationMusicGenerator::onControl() {
    ticksLeftInTrack_ -= 1.0f;
    if (ticksLeftInTrack_ <= 0.0f) {
        beginNextTrack();
    }
    if (fade_ < 1.0f) {
        fade_ = std::fmin(1.0f, fade_ + 1.0f / (kCrossFadeSeconds * controlRate()));
    }
    // Equal-power cross-fade.
    const float angle = 0.5f * std::numbers::pi_v<float> * fade_;
    trackGains_[playing_] = std::sin(angle);
    // In float, half of pi rounds slightly high, so a finished fade gives about -4.4e-8 here, not
    // zero; the sign tests on the gains still drop the old track.
    trackGains_[1 - playing_] = std::cos(angle);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        if (trackGains_[i] > 0.0f) {
            tracks_[i].control();
        }
    }
}

void MeditationMusicGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t t = 0; t < tracks_.size(); ++t) {
            if (trackGains_[t] <= 0.0f) {
                continue;
            }
            float trackLeft = 0.0f;
            float trackRight = 0.0f;
            tracks_[t].process(trackLeft, trackRight);
            left += trackGains_[t] * trackLeft;
            right += trackGains_[t] * trackRight;
        }
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        hall_.process(left, right, wetLeft, wetRight);
        out[2 * i] = 0.97f * left + 0.81f * wetLeft;
        out[2 * i + 1] = 0.97f * right + 0.81f * wetRight;
    }
}

} // namespace nh::audio
