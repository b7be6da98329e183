/*
 * Converts the fixed view point to a world position through the main camera each frame, and leaves
 * the node's rotation alone.
 */
#include "effects/SetPosition.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SetPosition);

void SetPosition::onFrame() {
    Camera* camera = Camera::main(scene());
    if (!camera) {
        settingError();
    }
    node().setWorldPosition(camera->viewFractionToWorld(viewPoint));
}

} // namespace nh
