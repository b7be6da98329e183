/*
 * Polls the physical key per frame and passes the device the same file name each time.
 */
#include "app/ScreenshotTaker.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ScreenshotTaker);

void ScreenshotTaker::onFrame() {
    if (physicalKey(screenshotKey)) {
        device().captureScreenshot(fileName, scaleFactor);
    }
}

} // namespace nh
