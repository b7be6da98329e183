#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Activates one node when its own node is destroyed.
class TriggerActive final : public ScriptComponent {
public:
    Ref<SceneNode> Object;

    void visitFields(FieldVisitor& v) override { v("Object", Object); }
    void onDestroy() override;
};

} // namespace nh
