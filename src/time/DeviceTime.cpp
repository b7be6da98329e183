/*
 * Binds the sky before setting its time, because the reference may still be empty when the hook
 * starts.
 */
#include "time/DeviceTime.h"

#include "platform/scene/ComponentRegistry.h"
#include "time/SkyCondition.h"

namespace nh {

NH_REGISTER_COMPONENT(DeviceTime);

void DeviceTime::visitFields(FieldVisitor& v) {
    v("sky", sky);
}

void DeviceTime::onActivate() {
    bindSky(sky, scene());
    sky->setCycleDateTime(localNow());
}

} // namespace nh
