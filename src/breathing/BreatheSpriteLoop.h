#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// A two-phase breathing guide: in for 4.5 s, out for 4.5 s, without end. It starts with the
// component and ends for good when its node is first deactivated.
class BreatheSpriteLoop final : public ScriptComponent {
public:
    static constexpr float breathInSeconds = 4.5f;
    static constexpr float breathOutSeconds = 4.5f;

    Ref<SceneNode> BreathIn;
    Ref<SceneNode> BreathOut;

    void onStart() override;
    void visitFields(FieldVisitor& v) override;

protected:
    Routine routineNamed(std::string_view name) override;

private:
    Routine BreatheLoop();
};

} // namespace nh
