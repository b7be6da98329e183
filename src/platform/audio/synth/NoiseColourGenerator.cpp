#include "platform/audio/synth/NoiseColourGenerator.h"

namespace nh::audio {

void NoiseColourGenerator::onPrepare() {
    left_.prepare(colour_, sampleRate());
    right_.prepare(colour_, sampleRate());
}

void NoiseColourGenerator::onReset(std::uint64_t seed) {
    random_.reseed(seed, 1);
    left_.reset();
    right_.reset();
}

// The state is copied into locals for the loop: the compiler cannot otherwise keep it in
// registers, since the output might alias the members. One loop per colour keeps the choice out
// of the inner loop.
// One draw gives both channels' white samples.
template <class Filter>
void NoiseColourGenerator::renderColour(float* out, std::size_t frames, Filter&& filter) {
    Pcg32 random = random_;
    ColouredNoise left = left_;
    ColouredNoise right = right_;
    for (std::size_t i = 0; i < frames; ++i) {
        float whiteLeft = 0.0f;
        float whiteRight = 0.0f;
        random.bipolarPair(whiteLeft, whiteRight);
        out[2 * i] = filter(left, whiteLeft);
        out[2 * i + 1] = filter(right, whiteRight);
    }
    random_ = random;
    left_ = left;
    right_ = right;
}

void NoiseColourGenerator::onRender(float* out, std::size_t frames) {
    switch (colour_) {
    case ColouredNoise::Colour::White:
        renderColour(out, frames, [](ColouredNoise&, float white) { return white; });
        break;
    case ColouredNoise::Colour::Pink:
        renderColour(out, frames,
                     [](ColouredNoise& noise, float white) { return noise.pink(white); });
        break;
    case ColouredNoise::Colour::Brown:
        renderColour(out, frames,
                     [](ColouredNoise& noise, float white) { return noise.brown(white); });
        break;
    }
}

} // namespace nh::audio
