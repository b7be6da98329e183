#include "platform/audio/synth/HailGenerator.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>
#include <cmath>

namespace nh::audio {

namespace {
constexpr float kSmallestStone = 5.0f; // mm
constexpr float kLargestStone = 40.0f; // in the strongest storm; light hail stays below 15
constexpr float kMetalShare = 0.12f;
constexpr float kPavedShare = 0.5f;
} // namespace

void HailGenerator::onPrepare() {
    rain_.prepare(sampleRate(), controlRate());
    stones_.prepare(sampleRate());
    cracks_.prepare(0.0025f, sampleRate());
    knocks_.prepare(0.012f, sampleRate());
    for (std::size_t side = 0; side < 2; ++side) {
        const float detune = side == 0 ? 1.0f : 1.07f;
        crackTone_.setLane(side, 3600.0f * detune, 0.8f, sampleRate());
        knockTone_.setLane(side, 900.0f * detune, 1.2f, sampleRate());
        air_[side].setCutoff(8000.0f, sampleRate());
    }
    rings_.prepare(sampleRate());
    // Room for the longest chain of bounces: 0.16 s, then two of at most 0.08 s.
    pending_.assign(static_cast<std::size_t>(0.35f * sampleRate()) + 1, Pending{});
}

void HailGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x6861696cULL);
    rain_.reset(seed + 1);
    std::fill(pending_.begin(), pending_.end(), Pending{});
    crackTone_.clear();
    knockTone_.clear();
    now_ = 0;
    cracks_.clear();
    knocks_.clear();
    for (std::size_t side = 0; side < 2; ++side) {
        air_[side].reset();
    }
    rings_.clear();
    onControl();
    stones_.reset(random_);
}

void HailGenerator::onControl() {
    const float level = intensity();
    stones_.setRate(logInterpolate(25.0f, 700.0f, level));
    // Stronger storms carry larger stones.
    sizeScale_ = 3.0f + 9.0f * level;
    largestStone_ = 15.0f + (kLargestStone - 15.0f) * level;
    stoneGain_ = gainBetween(0.0f, -14.0f, level);
    rain_.control(0.5f * level);
}

void HailGenerator::strike(std::size_t delaySamples, float amplitude, float hardness,
                           const Panner& panner) {
    Pending& slot = pending_[(now_ + delaySamples) % pending_.size()];
    const float crack = amplitude * hardness;
    const float knock = amplitude * (1.0f - hardness) * 0.7f;
    slot.crackLeft += crack * panner.left;
    slot.crackRight += crack * panner.right;
    slot.knockLeft += knock * panner.left;
    slot.knockRight += knock * panner.right;
}

void HailGenerator::fall() {
    const float size =
        std::min(largestStone_, kSmallestStone + random_.exponential(1.0f) * sizeScale_);
    const float relative = size / kLargestStone;
    // Impact energy grows with mass times the square of terminal speed (~ size^3.5); the ear
    // hears it compressed, and distance spreads it.
    const float amplitude = stoneGain_ * std::pow(relative, 1.2f) / random_.logRange(2.0f, 8.0f);
    const float pan = random_.range(-1.0f, 1.0f);
    const Panner panner = Panner::at(pan);
    const float surface = random_.uniform();
    // A metal surface rings; in a dense fall only the loudest rings stand out of the others.
    if (surface < kMetalShare && amplitude > stoneGain_ * 0.25f * intensity()) {
        const float base = random_.range(900.0f, 3500.0f);
        for (const float ratio : {1.0f, 2.32f, 4.1f}) {
            rings_.trigger({.frequency = base * ratio * random_.range(0.98f, 1.02f),
                            .rise = 1.0f,
                            .amplitude = amplitude * 0.25f / ratio,
                            .decay = random_.range(0.03f, 0.09f) / ratio,
                            .pan = pan});
        }
        strike(0, amplitude * 0.5f, 1.0f, panner);
        return;
    }
    const float hardness =
        surface < kMetalShare + kPavedShare ? random_.range(0.7f, 1.0f) : random_.range(0.0f, 0.3f);
    strike(0, amplitude, hardness, panner);
    // Ice bounces off hard ground, each bounce lower and so sooner; a soft lawn swallows it.
    if (hardness < 0.5f) {
        return;
    }
    const int bounces = random_.chance(0.5f) ? 1 : 2;
    float delay = random_.range(0.06f, 0.16f);
    float height = 0.35f;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        strike(static_cast<std::size_t>(delay * sampleRate()), amplitude * height, hardness,
               panner);
        delay += random_.range(0.03f, 0.08f);
        height *= 0.35f;
    }
}

void HailGenerator::onRender(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    rain_.process(out, frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The rain is a bed under the stones: its few loud near drops must not outweigh them.
        float left = -0.5f * out[2 * i];
        float right = -0.5f * out[2 * i + 1];
        if (stones_.tick(random_)) {
            fall();
        }
        Pending& due = pending_[now_];
        cracks_.add(due.crackLeft, due.crackRight);
        knocks_.add(due.knockLeft, due.knockRight);
        due = Pending{};
        now_ = now_ + 1 == pending_.size() ? 0 : now_ + 1;
        float noiseLeft = 0.0f;
        float noiseRight = 0.0f;
        random_.bipolarPair(noiseLeft, noiseRight);
        // Air softens the top octave of the cracks, and with it their inter-sample peaks.
        const StereoSample crack = crackTone_.process(
            StereoSample{noiseLeft * cracks_.left(), noiseRight * cracks_.right()});
        const StereoSample knock = knockTone_.process(
            StereoSample{noiseRight * knocks_.left(), noiseLeft * knocks_.right()});
        left += air_[0].lowpass(crack[0]) + knock[0];
        right += air_[1].lowpass(crack[1]) + knock[1];
        cracks_.advance();
        knocks_.advance();
        rings_.process(left, right);
        out[2 * i] += left;
        out[2 * i + 1] += right;
    }
}

} // namespace nh::audio
