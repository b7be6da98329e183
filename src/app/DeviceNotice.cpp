/*
 * Polls the device for a notice each frame; a new one replaces the text and restarts the six
 * seconds, and the node is hidden once they pass.
 */
#include "app/DeviceNotice.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(DeviceNotice);

void DeviceNotice::visitFields(FieldVisitor& v) {
    v("Shown", Shown);
    v("Text", Text);
}

void DeviceNotice::onFrame() {
    if (auto notice = device().takeNotice()) {
        Text->text = *notice;
        Shown->setActive(true);
        hideAt_ = time() + shownSeconds;
    } else if (time() >= hideAt_) {
        Shown->setActive(false);
    }
}

} // namespace nh
