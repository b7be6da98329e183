#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Turns its node about its own x, y and z axes at a set rate per axis, degrees per second.
class KunaiRotation final : public ScriptComponent {
public:
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
