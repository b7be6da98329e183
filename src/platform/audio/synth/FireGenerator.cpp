/*
 * Mixes two noise beds per channel with short bursts that a random clock sets off in clusters.
 * onControl() sets the bed gains and the cluster rate for the coming period; onRender() then
 * counts clusters into a queue, lets the queue out one burst at a time through crackle(), and adds
 * the beds to the filtered bursts. Clock, bursts and both channels' noise share random_, so moving
 * a draw changes the sound that follows for the same seed.
 */
#include "platform/audio/synth/FireGenerator.h"

#include <cmath>

namespace nh::audio {

void FireGenerator::onPrepare() {
    for (Side& side : sides_) {
        side.roarNoise.prepare(ColouredNoise::Colour::Pink, sampleRate());
        side.hissNoise.prepare(ColouredNoise::Colour::White, sampleRate());
        side.roarLow.setHighpass(70.0f, 0.7f, sampleRate());
        side.roarHigh.setLowpass(700.0f, 0.7f, sampleRate());
        side.hissFilter.setHighpass(2500.0f, 0.7f, sampleRate());
        side.crackleTone.setLowpass(9000.0f, 0.6f, sampleRate());
    }
    hissDrift_.prepare(0.9f, controlRate());
    lapDrift_.prepare(0.35f, controlRate());
    flareDrift_.prepare(3.0f, controlRate());
    clusters_.prepare(sampleRate());
    crackles_.prepare(sampleRate());
}

void FireGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x66697265ULL);
    for (Side& side : sides_) {
        side.roarNoise.reset();
        side.hissNoise.reset();
        side.roarLow.clear();
        side.roarHigh.clear();
        side.hissFilter.clear();
        side.crackleTone.clear();
    }
    hissDrift_.reset(random_);
    lapDrift_.reset(random_);
    flareDrift_.reset(random_);
    crackles_.clear();
    pendingCrackles_ = 0;
    samplesToCrackle_ = 0.0f;
    onControl();
    // Comes after onControl(), which has by then given the clock its rate.
    clusters_.reset(random_);
}

void FireGenerator::onControl() {
    // The fire flares and settles over seconds: more crackling and a louder roar together.
    const float flare = 0.5f + 0.5f * flareDrift_.advance(random_);
    clusters_.setRate(2.5f + 3.0f * flare);
    const float slow = 0.5f + 0.5f * hissDrift_.advance(random_);
    const float squared = slow * slow;
    // The fourth power keeps the hiss near its floor except at the drift's peaks: slow = 0.5 gives
    // about 0.0043, slow = 1 gives 0.023.
    hissGain_ = 0.003f + 0.02f * squared * squared;
    roarGain_ = (0.02f + 0.015f * flare) * (1.0f + 0.35f * lapDrift_.advance(random_));
}

// Most events are crackles: a burst of about a millisecond, broad in spectrum. One in six is a
// pop, deeper and longer.
void FireGenerator::crackle() {
    const bool pop = random_.chance(0.16f);
    crackles_.trigger(
        {.amplitude = pop ? random_.logRange(0.25f, 0.6f) : random_.logRange(0.1f, 0.6f),
         .attack = 0.0f,
         .decay = pop ? random_.range(0.006f, 0.02f) : random_.logRange(0.0008f, 0.005f),
         .centre = pop ? random_.logRange(250.0f, 1200.0f) : random_.logRange(1500.0f, 7000.0f),
         .q = pop ? random_.range(1.0f, 3.0f) : random_.range(0.5f, 1.4f),
         .pan = random_.range(-0.9f, 0.9f)});
}

void FireGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        if (clusters_.tick(random_)) {
            // One to seven more; a cluster that starts before the last is used up lengthens the
            // queue rather than replacing it.
            pendingCrackles_ += 1 + static_cast<int>(random_.next() % 7);
        }
        // Runs on below zero while the queue is empty, so after a lull a new cluster's first
        // crackle starts in the very sample the clock ticks.
        samplesToCrackle_ -= 1.0f;
        if (pendingCrackles_ > 0 && samplesToCrackle_ <= 0.0f) {
            crackle();
            --pendingCrackles_;
            // 10 to 80 ms until the next: 480 to 3840 samples at 48 kHz.
            samplesToCrackle_ = random_.logRange(0.01f, 0.08f) * sampleRate();
        }
        float left = 0.0f;
        float right = 0.0f;
        crackles_.process(random_, left, right);
        // Rounds off the first sample of each burst: no overshoot between samples.
        left = sides_[0].crackleTone.process(left);
        right = sides_[1].crackleTone.process(right);
        for (std::size_t channel = 0; channel < sides_.size(); ++channel) {
            Side& side = sides_[channel];
            const float roar =
                side.roarHigh.process(side.roarLow.process(side.roarNoise.next(random_)));
            const float hiss = side.hissFilter.process(side.hissNoise.next(random_));
            (channel == 0 ? left : right) += roarGain_ * roar + hissGain_ * hiss;
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
