/*
 * Plays one thunder layer, starting both sides of a frame at zero because the layer adds to them.
 */
#include "platform/audio/synth/ThunderGenerator.h"

namespace nh::audio {

void ThunderGenerator::onRender(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        thunder_.process(left, right);
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace nh::audio
