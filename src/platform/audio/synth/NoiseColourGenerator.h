/*
 * Declares a stereo noise source whose colour is fixed at construction, with one random generator
 * shared by two separate filter states.
 */
#pragma once

#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/blocks/ColouredNoise.h"

namespace nh::audio {

// White, pink or brown noise with independent left and right channels.
class NoiseColourGenerator final : public Generator {
public:
    explicit NoiseColourGenerator(ColouredNoise::Colour colour) : colour_(colour) {}
    // LeveledGenerator reads this when it prepares and, on true, skips its loudness meter and
    // level rider.
    bool steady() const override { return true; }

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    template <class Filter> void renderColour(float* out, std::size_t frames, Filter&& filter);

    ColouredNoise::Colour colour_;
    Pcg32 random_;
    ColouredNoise left_, right_;
};

} // namespace nh::audio
