/*
 * Adapts a sound generator to the clip player interface: rendering and intensity are passed
 * straight on, while rewinding and looping do nothing because the sound has no end.
 */
#pragma once

#include "platform/audio/ClipPlayer.h"
#include "platform/audio/synth/Generator.h"

#include <memory>

namespace nh::audio {

class GeneratorPlayer final : public ClipPlayer {
public:
    explicit GeneratorPlayer(std::unique_ptr<Generator> generator)
        : generator_(std::move(generator)) {}

    void render(float* interleavedStereo, std::size_t frames) override {
        generator_->render(interleavedStereo, frames);
    }
    // Never true, so playback has to be ended from outside.
    bool finished() const override { return false; }
    void rewind() override {}
    void setLooping(bool) override {}
    void setIntensity(float intensity) override { generator_->setIntensity(intensity); }

private:
    std::unique_ptr<Generator> generator_;
};

} // namespace nh::audio
