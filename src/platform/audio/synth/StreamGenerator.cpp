/*
 * Renders a stream from bubbles, splash noise and two wandering gurgle bands, with a high-pass on
 * the sum. Slow drifts, advanced once per control step, move the rates, gains and band centres,
 * while the render loop draws the events and noise. Resetting reseeds random_ first, then runs a
 * control step so that both event sources have their rates before they are reset.
 */
#include "platform/audio/synth/StreamGenerator.h"

namespace nh::audio {

void StreamGenerator::onPrepare() {
    bubbles_.prepare(sampleRate());
    bubbles_.setSizes({.smallest = 0.8f, .largest = 10.0f, .skew = 1.4f});
    bubbles_.setLongestRing(0.06f);
    clustering_.prepare(0.4f, controlRate());
    splashClock_.prepare(sampleRate());
    splashes_.prepare(0.012f, sampleRate());
    gurgleDrift_.prepare(0.6f, controlRate());
    flowDrift_.prepare(5.0f, controlRate());
    splash_[0].set(1800.0f, 0.5f, sampleRate());
    // Centred a little above the left band, so the two sides differ in tone.
    splash_[1].set(2000.0f, 0.5f, sampleRate());
    floor_[0].setHighpass(250.0f, 0.7f, sampleRate());
    floor_[1].setHighpass(250.0f, 0.7f, sampleRate());
}

void StreamGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x73747265ULL);
    clustering_.reset(random_);
    gurgleDrift_.reset(random_);
    flowDrift_.reset(random_);
    for (std::size_t side = 0; side < 2; ++side) {
        splash_[side].clear();
        gurgle_[side].clear();
        floor_[side].clear();
    }
    splashes_.clear();
    onControl();
    bubbles_.reset(random_);
    splashClock_.reset(random_);
}

void StreamGenerator::onControl() {
    const float flow = 1.0f + 0.2f * flowDrift_.advance(random_);
    // Maps a drift of -1 to 0 and of +1 to 1. Bubbles and splashes share this value, so they
    // thicken together: with both drifts at zero, the rates are 210 and 100.
    const float cluster = 0.5f + 0.5f * clustering_.advance(random_);
    bubbles_.setRate((120.0f + 180.0f * cluster) * flow);
    bubbles_.setLevel(0.035f);
    splashClock_.setRate((40.0f + 120.0f * cluster) * flow);
    const float wander = gurgleDrift_.advance(random_);
    // The two centres move in opposite directions: a wander of 0.5 puts the left at 775 Hz and the
    // right at 610 Hz.
    gurgle_[0].set(650.0f + 250.0f * wander, 3.0f, sampleRate());
    gurgle_[1].set(720.0f - 220.0f * wander, 3.0f, sampleRate());
    gurgleGain_ = 0.035f * flow;
    splashGain_ = 0.12f * flow;
}

void StreamGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        bubbles_.process(random_, left, right);
        if (splashClock_.tick(random_)) {
            splashes_.strike(random_.logRange(0.05f, 2.5f), Panner::at(random_.bipolar()));
        }
        float noiseLeft = 0.0f;
        float noiseRight = 0.0f;
        random_.bipolarPair(noiseLeft, noiseRight);
        // The 0.35 keeps some splash noise between strikes. Splash and gurgle take opposite
        // channels of the noise pair, so the two layers on one side are not driven by the same
        // noise.
        left += splashGain_ * (0.35f + splashes_.left()) * splash_[0].process(noiseLeft) +
                gurgleGain_ * gurgle_[0].process(noiseRight);
        right += splashGain_ * (0.35f + splashes_.right()) * splash_[1].process(noiseRight) +
                 gurgleGain_ * gurgle_[1].process(noiseLeft);
        // Moves the strikes on only after both sides have used their current level.
        splashes_.advance();
        // The stream's voice is all in the splash: nothing of it lies below 200 Hz.
        out[2 * i] = floor_[0].process(left);
        out[2 * i + 1] = floor_[1].process(right);
    }
}

} // namespace nh::audio
