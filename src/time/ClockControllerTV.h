#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Shows or hides the clock node on the remote's Up arrow.
class ClockControllerTV final : public ScriptComponent {
public:
    static constexpr KeyCode toggleKey = Key::UpArrow;

    Ref<SceneNode> Clock; // the clock's node: dial and hands

    void visitFields(FieldVisitor& v) override { v("Clock", Clock); }
    void onFrame() override;
};

} // namespace nh
