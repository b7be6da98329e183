/*
 * Works as ClockController does, with a different key and its own node reference.
 */
#include "time/ClockControllerTV.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ClockControllerTV);

void ClockControllerTV::onFrame() {
    if (keyInput(toggleKey)) {
        Clock->toggleActive();
    }
}

} // namespace nh
