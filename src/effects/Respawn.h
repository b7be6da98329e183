#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Puts `Player` back at `RespawnPoint` whenever any body enters the trigger volume of its node.
// The rotation is left as it is.
class Respawn final : public ScriptComponent {
public:
    Ref<SceneNode> Player;
    Ref<SceneNode> RespawnPoint;

    void onTriggerEnter(Component& other) override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
