#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Brings the TV remote controls to life when its node is destroyed: the clock toggle, the
// filter toggle and the overlay's closing component are enabled, in that order. It never
// disables anything.
class TVScriptActive final : public ScriptComponent {
public:
    Ref<SceneNode> Clock;      // carries ClockControllerTV
    Ref<SceneNode> Image;      // carries ImageEffectControllerTV
    Ref<SceneNode> Deactivate; // carries UIControllerTVDeactivate

    void visitFields(FieldVisitor& v) override;
    void onDestroy() override;
};

} // namespace nh
