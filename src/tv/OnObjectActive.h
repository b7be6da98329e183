#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Switches the sprite renderer of one node on each time it becomes active; it never switches
// it off.
class OnObjectActive final : public ScriptComponent {
public:
    Ref<SceneNode> Object; // must carry a SpriteRenderer

    void visitFields(FieldVisitor& v) override { v("Object", Object); }
    void onActivate() override;
};

} // namespace nh
