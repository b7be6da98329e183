#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows or hides the clock node on F11.
class ClockController final : public ScriptComponent {
public:
    static constexpr KeyCode toggleKey = Key::F11;

    Ref<SceneNode> Clock; // the clock's node: dial and hands

    void visitFields(FieldVisitor& v) override { v("Clock", Clock); }
    void onFrame() override;
};

} // namespace nh
