/*
 * Alternates between a random silence and one insect's straight flight of 2 to 5 s. Each call
 * advances by one sample and adds to the caller's left and right, leaving them untouched during
 * the silence. Preparation comes before reset, which needs the sample rate and mean interval to
 * draw the first wait.
 */
#include "platform/audio/synth/InsectFlyby.h"

#include "platform/audio/synth/blocks/FastSine.h"
#include "platform/audio/synth/blocks/FastTanh.h"
#include "platform/audio/synth/blocks/Panner.h"

#include <cmath>

namespace nh::audio {

namespace {
constexpr float kSpeedOfSound = 343.0f;
}

void InsectFlyby::prepare(float sampleRate, float meanIntervalSeconds) {
    sampleRate_ = sampleRate;
    meanInterval_ = meanIntervalSeconds;
    tone_.setCutoff(2500.0f, sampleRate);
}

void InsectFlyby::reset(std::uint64_t seed) {
    random_.reseed(seed, 0x62757a7aULL);
    tone_.reset();
    passing_ = false;
    samplesWaiting_ = random_.exponential(1.0f / meanInterval_) * sampleRate_;
}

void InsectFlyby::startPass() {
    passing_ = true;
    t_ = 0.0f;
    duration_ = random_.range(2.0f, 5.0f);
    speed_ = random_.range(1.0f, 3.0f);
    closest_ = random_.range(0.3f, 1.5f);
    wingHz_ = random_.range(150.0f, 260.0f);
    direction_ = random_.chance(0.5f) ? 1.0f : -1.0f;
}

void InsectFlyby::process(float& left, float& right) {
    if (!passing_) {
        samplesWaiting_ -= 1.0f;
        if (samplesWaiting_ <= 0.0f) {
            startPass();
        }
        return;
    }
    // Straight flight past the listener: x along the path, closest distance at the midpoint.
    const float x = speed_ * (t_ - 0.5f * duration_);
    const float distance = std::sqrt(x * x + closest_ * closest_);
    // Negative on the approach, which raises the pitch: at 2 m/s, with x = -4 and closest_ = 1, it
    // is -1.94 m/s and doppler is 343 / 341.06, about 1.006.
    const float radialVelocity = speed_ * x / distance;
    const float doppler = kSpeedOfSound / (kSpeedOfSound + radialVelocity);
    // Half a sine cycle over the pass, so that the sound swells from silence and returns to it
    // without a click.
    const float fade = fastSine(0.5f * t_ / duration_);
    const float wobble = 0.7f + 0.3f * fastSine(wobblePhase_);
    phase_ = advancePhase(phase_, wingHz_ * doppler / sampleRate_);
    wobblePhase_ = advancePhase(wobblePhase_, 11.0f / sampleRate_);
    // A rich, slightly buzzy wave: a sine pushed into a square-ish shape.
    const float wave = fastTanh(3.0f * fastSine(phase_));
    const float sample = tone_.lowpass(wave) * wobble * fade * 0.05f / distance;
    // The position stays between -1 and 1 and crosses 0 at the closest point; x = -4 with closest_
    // = 1 gives 0.8 to one side.
    const Panner panner = Panner::at(direction_ * x / (std::fabs(x) + closest_));
    left += sample * panner.left;
    right += sample * panner.right;
    t_ += 1.0f / sampleRate_;
    if (t_ >= duration_) {
        passing_ = false;
        // The mean interval runs from the end of this pass, not from its start.
        samplesWaiting_ = random_.exponential(1.0f / meanInterval_) * sampleRate_;
    }
}

} // namespace nh::audio
