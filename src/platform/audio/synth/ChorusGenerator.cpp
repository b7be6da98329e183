/*
 * Renders one chorus of animals as a block, adds a quarter of its reverb and lays a noise bed
 * under it. The animal chosen at construction also picks the bed's colour, filter and level and
 * the reverb's decay. The bed skips the reverb, and the final low-pass runs over the finished
 * interleaved block.
 */
#include "platform/audio/synth/ChorusGenerator.h"

namespace nh::audio {

void ChorusGenerator::onPrepare() {
    const bool birds = animals_ == Animals::Birds;
    birds_.prepare(sampleRate(), 8, 1.6f, 2.5f, 6.0f);
    frogs_.prepare(sampleRate(), 9, 0.3f);
    for (std::size_t side = 0; side < bedNoise_.size(); ++side) {
        bedNoise_[side].prepare(birds ? ColouredNoise::Colour::Pink : ColouredNoise::Colour::Brown,
                                sampleRate());
        if (birds) {
            // The centres, 3200 Hz for side 0 and 3500 Hz for side 1, make the two ears differ in
            // tone as well as in noise.
            bedFilter_[side].setBandpass(3200.0f + 300.0f * static_cast<float>(side), 0.8f,
                                         sampleRate());
        } else {
            bedFilter_[side].setLowpass(350.0f, 0.7f, sampleRate());
        }
    }
    bedDrift_.prepare(4.0f, controlRate());
    air_.prepare(sampleRate(), 1.5f);
    air_.setDecay(birds ? 1.2f : 0.9f, 5000.0f);
}

void ChorusGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 0x62656421ULL);
    birds_.reset(seed);
    frogs_.reset(seed);
    air_.reset();
    top_.reset();
    for (std::size_t side = 0; side < bedNoise_.size(); ++side) {
        bedNoise_[side].reset();
        bedFilter_[side].clear();
    }
    bedDrift_.reset(random_);
    // Needs the drift reset above; without this call bedGain_ would hold zero or the last run's
    // value until the next control step.
    onControl();
}

void ChorusGenerator::onControl() {
    const float level = animals_ == Animals::Birds ? 0.04f : 0.002f;
    bedGain_ = level * (1.0f + 0.4f * bedDrift_.advance(random_));
}

void ChorusGenerator::onRender(float* out, std::size_t frames) {
    StereoBlock animals;
    if (animals_ == Animals::Birds) {
        birds_.render(animals, frames);
    } else {
        frogs_.render(animals, frames);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = animals.left[i];
        const float right = animals.right[i];
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        air_.process(left, right, wetLeft, wetRight);
        out[2 * i] =
            left + 0.25f * wetLeft + bedGain_ * bedFilter_[0].process(bedNoise_[0].next(random_));
        out[2 * i + 1] =
            right + 0.25f * wetRight + bedGain_ * bedFilter_[1].process(bedNoise_[1].next(random_));
    }
    top_.process(out, frames);
}

} // namespace nh::audio
