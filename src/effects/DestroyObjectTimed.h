#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Destroys its own node, children included, `Seconds` seconds after its start.
class DestroyObjectTimed final : public ScriptComponent {
public:
    float Seconds = 10;

    void onStart() override { destroy(node(), Seconds); }
    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
