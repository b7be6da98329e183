/*
 * Splits one brown noise into a steady, centred bed and an enveloped, panned roll. A countdown in
 * samples starts a roll, which draws its own tone, place and timing along with the wait for its
 * successor. Prepare before resetting: the first wait and the filter tuning use the stored sample
 * rate.
 */
#include "platform/audio/synth/ThunderLayer.h"

namespace nh::audio {

void ThunderLayer::prepare(float sampleRate) {
    sampleRate_ = sampleRate;
    noise_.prepare(ColouredNoise::Colour::Brown, sampleRate);
    bedFilter_.setLowpass(120.0f, 0.7f, sampleRate);
}

void ThunderLayer::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x7468756eULL);
    noise_.reset();
    rollFilter_.clear();
    bedFilter_.clear();
    roll_.stop();
    rollFilter_.setLowpass(300.0f, 0.7f, sampleRate_);
    samplesToNextRoll_ = random_.range(2.0f, 12.0f) * sampleRate_;
}

void ThunderLayer::startRoll() {
    const bool close = random_.chance(0.25f);
    rollFilter_.setLowpass(close ? random_.range(600.0f, 1400.0f) : random_.range(150.0f, 450.0f),
                           0.8f, sampleRate_);
    roll_.trigger(close ? 0.7f : random_.range(0.35f, 0.6f), random_.range(0.2f, 0.9f),
                  random_.range(3.0f, 8.0f), sampleRate_);
    panner_ = Panner::at(random_.range(-0.6f, 0.6f));
    // A second roll follows in a third of the cases.
    samplesToNextRoll_ =
        (random_.chance(0.33f) ? random_.range(1.0f, 3.0f) : random_.range(10.0f, 40.0f)) *
        sampleRate_;
}

void ThunderLayer::process(float& left, float& right) {
    samplesToNextRoll_ -= 1.0f;
    // The wait runs from the start of a roll, not its end, so a quick successor takes over the
    // envelope, filter and panner.
    if (samplesToNextRoll_ <= 0.0f) {
        startRoll();
    }
    const float noise = noise_.next(random_);
    const float bed = bedLevel_ * bedFilter_.process(noise);
    // The noise is drawn outside this test, so the bed continues when the roll has finished.
    const float rolling = roll_.finished() ? 0.0f : rollFilter_.process(noise) * roll_.next();
    left += level_ * (bed + rolling * panner_.left);
    right += level_ * (bed + rolling * panner_.right);
}

} // namespace nh::audio
