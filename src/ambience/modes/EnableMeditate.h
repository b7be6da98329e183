#pragma once

#include "ambience/SceneSlots.h"
#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Enters the meditation mode when its key goes down: every scene off, `MeditateButton` on, one
// transition clone. The meditation panel and the scene list keep their state.
class EnableMeditate final : public ScriptComponent {
public:
    static constexpr KeyCode selectKey = Key::B;

    SceneSlots scenes;
    Ref<SceneNode> MeditateButton;
    Ref<SceneNode> Colour; // the transition-effect template

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
