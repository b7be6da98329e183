#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Turns its node about its own x, y and z axes at a set rate per axis.
class SgtRotate final : public ScriptComponent {
public:
    Vec3 DegreesPerSecond{0, 100, 0};

    void onFrame() override { node().rotateSelf(DegreesPerSecond * deltaTime()); }
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
