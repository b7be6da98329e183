/*
 * Sets the device's sleep timeout in the start hook; nothing here sets it back later.
 */
#include "app/SleepTimeOutNever.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SleepTimeOutNever);

void SleepTimeOutNever::onStart() {
    device().setSleepTimeout(neverSleep);
}

} // namespace nh
