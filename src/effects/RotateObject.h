#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Turns its node about its own up axis at 7 degrees per second while `rotate` is set; the
// start hook sets it.
class RotateObject final : public ScriptComponent {
public:
    static constexpr float degreesPerSecond = 7;

    bool rotate = true;

    void onStart() override { rotate = true; }
    void onFrame() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
