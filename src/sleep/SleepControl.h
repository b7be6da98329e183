#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Chooses the sleep timer: F6 the 30-minute timer node, F7 the 60-minute one, F8 cancels both
// and closes the sleep screen. Activating a timer node starts its count; deactivating it
// abandons the count.
class SleepControl final : public ScriptComponent {
public:
    static constexpr KeyCode thirtyMinutesKey = Key::F6;
    static constexpr KeyCode sixtyMinutesKey = Key::F7;
    static constexpr KeyCode cancelKey = Key::F8;

    Ref<SceneNode> Sleep30min;
    Ref<SceneNode> Sleep60min;
    Ref<SceneNode> SleepActivate; // the sleep screen

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;
};

} // namespace nh
