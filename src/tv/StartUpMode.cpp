/*
 * Chooses one of two starts, once, when the component starts. In TV mode it only activates a node;
 * otherwise it enables two controllers directly.
 */
#include "tv/StartUpMode.h"

#include "app/RequireComponent.h"
#include "effects/ImageEffectControllerTV.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "time/ClockControllerTV.h"

namespace nh {

NH_REGISTER_COMPONENT(StartUpMode);

void StartUpMode::visitFields(FieldVisitor& v) {
    v("TVStartUp", TVStartUp);
    v("Clock", Clock);
    v("Image", Image);
}

void StartUpMode::onStart() {
    if (device().tvMode()) {
        TVStartUp->setActive(true);
        // Leaving here keeps this component from enabling the clock and filter controllers in TV
        // mode.
        return;
    }
    requireComponent<ClockControllerTV>(Clock).setEnabled(true);
    requireComponent<ImageEffectControllerTV>(Image).setEnabled(true);
}

} // namespace nh
