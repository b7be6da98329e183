/*
 * Builds the sound inside a train from filtered noise, a motor hum and knocks timed by distance.
 * Control updates turn two slow drifts into speed, gains and the body resonance; the render loop
 * uses that speed to turn elapsed samples into metres, strikes as axles reach the joint, and
 * low-passes the sum at each side. Noise, drifts, rails and knocks share one random generator, so
 * changing the order of the draws changes the sound for a given seed.
 */
#include "platform/audio/synth/TrainGenerator.h"

#include "platform/audio/synth/blocks/FastSine.h"

#include <cmath>

namespace nh::audio {

namespace {
// Keep this above the last axle offset, 18 m, or a short rail would end before the far pair has
// struck.
constexpr float kShortestRail = 20.0f;
constexpr float kLongestRail = 32.0f;
// Axle positions (metres behind the joint) of the near bogie's pair and the next bogie's pair.
constexpr std::array<float, 4> kAxleOffsets = {0.0f, 2.5f, 15.5f, 18.0f};
} // namespace

void TrainGenerator::onPrepare() {
    rumbleNoise_.prepare(ColouredNoise::Colour::Brown, sampleRate());
    bodyNoise_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    rumbleFilter_.setLowpass(150.0f, 0.7f, sampleRate());
    rattleNoiseLeft_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    rattleNoiseRight_.prepare(ColouredNoise::Colour::Pink, sampleRate());
    rattleLeft_.setBandpass(380.0f, 1.2f, sampleRate());
    rattleRight_.setBandpass(430.0f, 1.2f, sampleRate());
    sway_.prepare(1.5f, controlRate());
    speedDrift_.prepare(9.0f, controlRate());
    thumps_.prepare(sampleRate());
    clacks_.prepare(sampleRate());
    cabinLeft_.setCutoff(3500.0f, sampleRate());
    cabinRight_.setCutoff(3500.0f, sampleRate());
}

void TrainGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x74726169ULL);
    rumbleNoise_.reset();
    bodyNoise_.reset();
    rumbleFilter_.clear();
    bodyFilter_.clear();
    rattleNoiseLeft_.reset();
    rattleNoiseRight_.reset();
    rattleLeft_.clear();
    rattleRight_.clear();
    sway_.reset(random_);
    speedDrift_.reset(random_);
    thumps_.clear();
    clacks_.clear();
    cabinLeft_.reset();
    cabinRight_.reset();
    samplesIntoRail_ = 0.0f;
    railLength_ = random_.range(kShortestRail, kLongestRail);
    nextAxle_ = 0;
    motorPhase_ = 0.0f;
    // Needs the drifts reset above; it replaces the speed, gains and body tuning left from before
    // the reset.
    onControl();
}

void TrainGenerator::onControl() {
    const float sway = sway_.advance(random_);
    // A drift of 1 gives 27.5 m/s and a drift of -1 gives 22.5 m/s.
    speed_ = 25.0f * (1.0f + 0.1f * speedDrift_.advance(random_));
    bodyFilter_.setBandpass(90.0f + 30.0f * sway, 10.0f, sampleRate());
    bodyGain_ = 0.5f + 0.2f * sway;
    // Leaning to either side rattles more: a sway of 1 or -1 gives 0.256, no sway 0.16.
    rattleGain_ = 0.16f * (1.0f + 0.6f * std::fabs(sway));
    rumbleGain_ = 0.12f * (1.0f + 0.3f * sway);
}

// One random strength scales both the thump and the clack, so their balance holds from knock to
// knock while pitch and colour vary.
void TrainGenerator::strike(float pan) {
    const float strength = random_.range(0.6f, 1.0f);
    thumps_.trigger({.frequency = random_.range(70.0f, 130.0f),
                     .glide = 0.9f,
                     .amplitude = 0.25f * strength,
                     .attack = 0.002f,
                     .decay = 0.12f,
                     .pan = pan});
    clacks_.trigger({.amplitude = 0.2f * strength,
                     .attack = 0.0f,
                     .decay = 0.06f,
                     .centre = random_.logRange(700.0f, 3000.0f),
                     .q = 1.0f,
                     .pan = pan});
}

void TrainGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        samplesIntoRail_ += 1.0f;
        // At 25 m/s and 48 kHz a 25 m rail takes 48000 samples, and the axle at 2.5 m strikes
        // after 4800.
        const float metres = samplesIntoRail_ * speed_ / sampleRate();
        // The index rests at four once the axles have struck, so the size test must come before
        // the array access.
        if (nextAxle_ < kAxleOffsets.size() && metres >= kAxleOffsets[nextAxle_]) {
            strike(nextAxle_ < 2 ? -0.2f : 0.3f);
            ++nextAxle_;
        }
        if (metres >= railLength_) {
            // Counting afresh for each rail also keeps the value small enough for a float to add
            // one exactly.
            samplesIntoRail_ = 0.0f;
            railLength_ = random_.range(kShortestRail, kLongestRail);
            nextAxle_ = 0;
        }
        const float rumble = rumbleGain_ * rumbleFilter_.process(rumbleNoise_.next(random_));
        const float body = bodyGain_ * bodyFilter_.process(bodyNoise_.next(random_));
        float left =
            rumble + body + rattleGain_ * rattleLeft_.process(rattleNoiseLeft_.next(random_));
        float right = rumble + body * 0.9f +
                      rattleGain_ * rattleRight_.process(rattleNoiseRight_.next(random_));
        // The traction motors hum a little under the floor, their pitch following the speed.
        motorPhase_ = advancePhase(motorPhase_, speed_ * 8.4f / sampleRate());
        // Advancing the phase by itself doubles it, which gives the octave without a second
        // accumulator.
        const float motor = 0.02f * (fastSine(motorPhase_) +
                                     0.6f * fastSine(advancePhase(motorPhase_, motorPhase_)));
        left += motor;
        right += motor;
        thumps_.process(left, right);
        clacks_.process(random_, left, right);
        out[2 * i] = cabinLeft_.lowpass(left);
        out[2 * i + 1] = cabinRight_.lowpass(right);
    }
}

} // namespace nh::audio
