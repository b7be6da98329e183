#pragma once

#include "ambience/AmbienceRoster.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// The sleep timer's action: each time it is activated, every ambience scene goes off.
class SleepTimer final : public ScriptComponent {
public:
    AmbienceRoster roster;

    void visitFields(FieldVisitor& v) override { roster.visitFields(v); }
    void onActivate() override;
};

} // namespace nh
