#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Chooses the start of the main scene by the kind of screen. In living-room mode it switches
// on TVStartUp, the remote's opening phase that ends with the scene picker shown. On the
// desktop nothing may cover the picture at start, so it only brings the remote's clock and
// filter toggles (Clock, Image) to life at once; the Menu key still opens the picker.
class StartUpMode final : public ScriptComponent {
public:
    Ref<SceneNode> TVStartUp;
    Ref<SceneNode> Clock; // carries ClockControllerTV
    Ref<SceneNode> Image; // carries ImageEffectControllerTV

    void visitFields(FieldVisitor& v) override;
    void onStart() override;
};

} // namespace nh
