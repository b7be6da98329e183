#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// A three-phase breathing guide: in for 3.5 s, hold for 2.1 s, out for 3.5 s, without end. It
// starts with the component and ends for good when its node is first deactivated.
class BreatheSpriteLoop1 final : public ScriptComponent {
public:
    static constexpr float breathInSeconds = 3.5f;
    static constexpr float breathHoldSeconds = 2.1f;
    static constexpr float breathOutSeconds = 3.5f;

    Ref<SceneNode> BreathIn;
    Ref<SceneNode> BreathHold;
    Ref<SceneNode> BreathOut;

    void onStart() override;
    void visitFields(FieldVisitor& v) override;

protected:
    Routine routineNamed(std::string_view name) override;

private:
    Routine BreatheLoop1();
};

} // namespace nh
