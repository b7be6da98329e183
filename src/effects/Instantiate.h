#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Clones `Object` at the origin on each physical or remote C; on-screen buttons do not count.
class Instantiate final : public ScriptComponent {
public:
    static constexpr KeyCode spawnKey = Key::C;

    Ref<SceneNode> Object;

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
