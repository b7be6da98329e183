#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Backspace (or the "Stop mixer" buttons) switches the mixer's layers off and closes its panel; the
// scene playing under them plays on.
class StopMixer final : public ScriptComponent {
public:
    static constexpr KeyCode stopKey = Key::Backspace;

    Ref<SceneNode> MixerButton; // the mixer's layers
    Ref<SceneNode> Mixer;       // the mixer's menu panel

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
