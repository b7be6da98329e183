#pragma once

#include "ambience/SceneSlots.h"
#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Enters the sound mixer mode when its key goes down: every scene off, `MixerButton` on, one
// transition clone. The meditation panel and the scene list keep their state.
class EnableMixer final : public ScriptComponent {
public:
    static constexpr KeyCode selectKey = Key::N;

    SceneSlots scenes;
    Ref<SceneNode> MixerButton;
    Ref<SceneNode> Colour; // the transition-effect template

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
