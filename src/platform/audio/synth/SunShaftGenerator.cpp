/*
 * Lays a muffled breeze and an insect over birdsong. The birds are rendered as a whole block, the
 * other two are added sample by sample, and top_ then processes the finished interleaved block.
 */
#include "platform/audio/synth/SunShaftGenerator.h"

namespace nh::audio {

void SunShaftGenerator::onPrepare() {
    breeze_.prepare(sampleRate(), controlRate());
    breeze_.setMuffle(2500.0f);
    birds_.prepare(sampleRate(), 5, 0.6f, 2.5f, 8.0f);
    insect_.prepare(sampleRate(), 18.0f);
}

void SunShaftGenerator::onReset(std::uint64_t seed) {
    // Neighbouring seeds give each source its own sequence.
    breeze_.reset(seed);
    birds_.reset(seed + 1);
    insect_.reset(seed + 2);
    top_.reset();
    onControl();
}

void SunShaftGenerator::onRender(float* out, std::size_t frames) {
    // The frame count must fit within this block.
    StereoBlock birds;
    birds_.render(birds, frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float left = birds.left[i];
        float right = birds.right[i];
        breeze_.process(left, right);
        insect_.process(left, right);
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
    top_.process(out, frames);
}

} // namespace nh::audio
