/*
 * Flips the node's own active state, so no separate shown flag is kept here.
 */
#include "time/ClockController.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ClockController);

void ClockController::onFrame() {
    if (keyInput(toggleKey)) {
        Clock->toggleActive();
    }
}

} // namespace nh
