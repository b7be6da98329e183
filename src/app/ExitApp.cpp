/*
 * Polls the physical key once per frame and asks the device to quit.
 */
#include "app/ExitApp.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ExitApp);

void ExitApp::onFrame() {
    if (physicalKey(exitKey)) {
        device().quit(exitCode);
    }
}

} // namespace nh
