#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows Indicator while a mode (the mixer's layers) plays under a scene or with its panel
// closed, so that a sound the user started earlier is never heard without a visible way to
// stop it.
class ModeIndicator final : public ScriptComponent {
public:
    Ref<SceneNode> Mode;      // the mode's node
    Ref<SceneNode> Scenes;    // the parent of the scene slots
    Ref<SceneNode> Indicator; // shown while both play
    Ref<SceneNode> Panel;     // the mode's panel, if it has one: shown while it is closed too

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
