/*
 * Uses the destruction of its own node as the signal to enable the clock, image and
 * overlay-closing controllers. Each is looked up on its bound node at that moment rather than kept
 * from earlier.
 */
#include "tv/TVScriptActive.h"

#include "app/RequireComponent.h"
#include "effects/ImageEffectControllerTV.h"
#include "platform/scene/ComponentRegistry.h"
#include "time/ClockControllerTV.h"
#include "tv/UIControllerTVDeactivate.h"

namespace nh {

NH_REGISTER_COMPONENT(TVScriptActive);

void TVScriptActive::visitFields(FieldVisitor& v) {
    v("Clock", Clock);
    v("Image", Image);
    v("Deactivate", Deactivate);
}

void TVScriptActive::onDestroy() {
    requireComponent<ClockControllerTV>(Clock).setEnabled(true);
    requireComponent<ImageEffectControllerTV>(Image).setEnabled(true);
    requireComponent<UIControllerTVDeactivate>(Deactivate).setEnabled(true);
}

} // namespace nh
