/*
 * Closes the panel when the mode's node goes from active to inactive in the hierarchy, which
 * includes a parent being switched off; a mode that starts inactive closes nothing.
 */
#include "menu/CloseWithMode.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(CloseWithMode);

void CloseWithMode::visitFields(FieldVisitor& v) {
    v("Mode", Mode);
    v("Panel", Panel);
}

void CloseWithMode::onFrame() {
    const bool mode = Mode->activeInHierarchy();
    if (modeWas_ && !mode) {
        Panel->setActive(false);
    }
    modeWas_ = mode;
}

} // namespace nh
