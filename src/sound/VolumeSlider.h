#pragma once

#include "platform/scene/ScriptComponent.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Slider.h"

#include <vector>

namespace nh {

// Applies a slider's value as the volume of every audio source on its own node, every frame.
// The sources are collected once, at start.
class VolumeSlider final : public ScriptComponent {
public:
    Ref<Slider> volumeSlider;

    void onStart() override;
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    std::vector<Ref<AudioSource>> audioSources;
};

} // namespace nh
