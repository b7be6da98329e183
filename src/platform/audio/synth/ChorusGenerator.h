#pragma once

#include "platform/audio/synth/BirdChorus.h"
#include "platform/audio/synth/FrogChorus.h"
#include "platform/audio/synth/Generator.h"
#include "platform/audio/synth/Reverb.h"
#include "platform/audio/synth/WindLayer.h"

namespace nh::audio {

// Birdsong or a frog pond: a chorus of animals in a little open-air reverb.
class ChorusGenerator final : public Generator {
public:
    enum class Animals { Birds, Frogs };
    explicit ChorusGenerator(Animals animals) : animals_(animals) {}

protected:
    void onPrepare() override;
    void onReset(std::uint64_t seed) override;
    void onControl() override;
    void onRender(float* interleavedStereo, std::size_t frames) override;

private:
    Animals animals_;
    BirdChorus birds_;
    FrogChorus frogs_;
    Reverb air_;
    WindLayer breeze_; // a soft bed under the birds, so the scene never drops to silence
};

} // namespace nh::audio
