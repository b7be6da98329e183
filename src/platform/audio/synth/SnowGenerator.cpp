/*
 * Layers a gusting wind, a patter of grains, a driven hiss and occasional thuds, all steered by
 * the intensity. Each control step turns the intensity and the current gust into rates and gains,
 * and the render loop adds the other layers on top of the wind's block. A reset runs one control
 * step itself, so that rates and gains are in place before the first render.
 */
#include "platform/audio/synth/SnowGenerator.h"

#include "platform/audio/synth/blocks/Decibels.h"

#include <algorithm>

namespace nh::audio {

void SnowGenerator::onPrepare() {
    wind_.prepare(sampleRate(), controlRate());
    grains_.prepare(sampleRate());
    patter_.prepare(0.004f, sampleRate());
    for (std::size_t side = 0; side < 2; ++side) {
        // The right side is tuned 8 percent higher, at 4104 and 5400 Hz, to set it apart from the
        // left.
        const float detune = side == 0 ? 1.0f : 1.08f;
        patterTone_[side].set(3800.0f * detune, 0.9f, sampleRate());
        hiss_[side].set(5000.0f * detune, 0.8f, sampleRate());
    }
    clumpTone_.setLowpass(450.0f, 0.7f, sampleRate());
}

void SnowGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x736e6f77ULL);
    // The wind gets a seed of its own, next to the one used for random_.
    wind_.reset(seed + 1);
    patter_.clear();
    for (std::size_t side = 0; side < 2; ++side) {
        patterTone_[side].clear();
        hiss_[side].clear();
    }
    clump_.stop();
    clumpTone_.clear();
    secondsToClump_ = random_.range(3.0f, 15.0f);
    // Sets the grain rate, so it comes before the grain clock's reset.
    onControl();
    grains_.reset(random_);
}

void SnowGenerator::thud() {
    // One envelope and one panner serve every clump, so a new thud takes over from the last.
    clump_.trigger(random_.range(0.02f, 0.06f), random_.range(0.02f, 0.06f),
                   random_.range(0.25f, 0.6f), sampleRate());
    clumpPanner_ = Panner::at(random_.range(-0.8f, 0.8f));
}

void SnowGenerator::onControl() {
    const float level = intensity();
    wind_.setMuffle(900.0f + 700.0f * level);
    wind_.setWhistleLevel(0.15f + 0.85f * fadeIn(level, 0.5f, 0.9f));
    const float gust = wind_.control(0.1f + 0.9f * level);
    // Loudness grows as the 1.5th power of wind speed, relative to 20: a mean speed of 5 gives
    // 0.125.
    const float windLevel = std::pow(GustingWind::meanSpeed(0.1f + 0.9f * level) / 20.0f, 1.5f);
    grains_.setRate(logInterpolate(150.0f, 2000.0f, level));
    // In a blizzard the patter merges into the hiss of the driven snow.
    patterGain_ = 0.5f * windLevel / std::sqrt(logInterpolate(1.0f, 13.3f, level)) *
                  (1.0f - 0.8f * fadeIn(level, 0.6f, 0.9f));
    hissGain_ = 0.02f * windLevel * fadeIn(level, 0.6f, 1.0f) * (0.15f + gust);
    // Clumps slide from the branches under the weight of a steady fall, not in a blizzard's wind.
    secondsToClump_ -= 1.0f / controlRate();
    if (secondsToClump_ <= 0.0f) {
        // The countdown is redrawn even when strong wind suppresses the thud, so calming down does
        // not release one at once.
        if (level < 0.7f) {
            thud();
        }
        secondsToClump_ = random_.range(4.0f, 20.0f);
    }
}

void SnowGenerator::onRender(float* out, std::size_t frames) {
    // The buffer is read back below, so it is cleared of whatever the caller left in it.
    std::fill(out, out + 2 * frames, 0.0f);
    wind_.process(out, frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float left = out[2 * i];
        float right = out[2 * i + 1];
        if (grains_.tick(random_)) {
            patter_.strike(random_.logRange(0.05f, 1.0f), Panner::at(random_.bipolar()));
        }
        float noiseLeft = 0.0f;
        float noiseRight = 0.0f;
        random_.bipolarPair(noiseLeft, noiseRight);
        left += patterGain_ * patterTone_[0].process(noiseLeft * patter_.left());
        right += patterGain_ * patterTone_[1].process(noiseRight * patter_.right());
        patter_.advance();
        if (hissGain_ > 0.0f) {
            // The noise pair is swapped here, so hiss and patter on one side use different noise
            // without further draws.
            left += hissGain_ * hiss_[0].process(noiseRight);
            right += hissGain_ * hiss_[1].process(noiseLeft);
        }
        if (!clump_.finished()) {
            // One noise channel feeds the thump, which is then panned, so it comes from a single
            // place.
            const float thump = clumpTone_.process(noiseLeft) * clump_.next();
            left += thump * clumpPanner_.left;
            right += thump * clumpPanner_.right;
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
