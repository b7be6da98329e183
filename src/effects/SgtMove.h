#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Moves its node along its own axes at a set velocity, units per second.
class SgtMove final : public ScriptComponent {
public:
    Vec3 Speed{0, 0, 1};

    void onFrame() override { node().translateSelf(Speed * deltaTime()); }
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
