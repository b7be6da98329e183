#pragma once

#include "platform/scene/ScriptComponent.h"
#include "platform/sky/Sky.h"

namespace nh {

// Sets the sky's cycle to the device's local date and time each time it is activated, and
// leaves the sky to run from there.
class DeviceTime final : public ScriptComponent {
public:
    Ref<Sky> sky; // the current sky is taken when empty

    void onActivate() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
