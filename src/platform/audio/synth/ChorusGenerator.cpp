#include "platform/audio/synth/ChorusGenerator.h"

namespace nh::audio {

void ChorusGenerator::onPrepare() {
    birds_.prepare(sampleRate(), 5, 1.5f, 1.5f, 3.0f);
    frogs_.prepare(sampleRate(), 12, 0.3f);
    breeze_.prepare(sampleRate(), controlRate());
    breeze_.setMuffle(1800.0f);
    air_.prepare(sampleRate(), 1.5f);
    air_.setDecay(animals_ == Animals::Birds ? 1.2f : 0.9f, 5000.0f);
}

void ChorusGenerator::onReset(std::uint64_t seed) {
    birds_.reset(seed);
    frogs_.reset(seed);
    air_.reset();
    breeze_.reset(seed + 1);
    onControl();
}

void ChorusGenerator::onControl() {
    if (animals_ == Animals::Birds) {
        breeze_.control(0.1f);
    }
}

void ChorusGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        if (animals_ == Animals::Birds) {
            birds_.process(left, right);
            breeze_.process(left, right);
        } else {
            frogs_.process(left, right);
        }
        float wetLeft = 0.0f;
        float wetRight = 0.0f;
        air_.process(left, right, wetLeft, wetRight);
        out[2 * i] = left + 0.25f * wetLeft;
        out[2 * i + 1] = right + 0.25f * wetRight;
    }
}

} // namespace nh::audio
