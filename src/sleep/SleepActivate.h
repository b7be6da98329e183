#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// A delayed switch: each activation starts a new run that waits SecondsActivate, activates one
// node, waits SecondsDeactivate and deactivates another. Deactivating its node abandons the run.
class SleepActivate final : public ScriptComponent {
public:
    Ref<SceneNode> objectToActivate;   // set active when the first delay has passed
    Ref<SceneNode> objectToDeactivate; // set inactive when the second delay has passed
    float SecondsActivate = 10;        // seconds of game time, >= 0
    float SecondsDeactivate = 1;       // seconds of game time, >= 0

    void visitFields(FieldVisitor& v) override;
    void onActivate() override;

private:
    Routine ActivationRoutine();
};

} // namespace nh
