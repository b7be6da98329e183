#include "platform/audio/synth/NoiseColourGenerator.h"

namespace nh::audio {

void NoiseColourGenerator::onPrepare() {
    left_.prepare(colour_, sampleRate());
    right_.prepare(colour_, sampleRate());
}

void NoiseColourGenerator::onReset(std::uint64_t seed) {
    randomLeft_.reseed(seed, 1);
    randomRight_.reseed(seed, 2);
    left_.reset();
    right_.reset();
}

void NoiseColourGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = left_.next(randomLeft_);
        out[2 * i + 1] = right_.next(randomRight_);
    }
}

} // namespace nh::audio
