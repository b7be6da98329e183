/*
 * On the Menu key, hides the whole overlay, then disables the closer and enables the opener, so
 * that the next press opens it again.
 */
#include "tv/UIControllerTVDeactivate.h"

#include "app/RequireComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "tv/UIControllerTVActivate.h"

namespace nh {

NH_REGISTER_COMPONENT(UIControllerTVDeactivate);

void UIControllerTVDeactivate::onFrame() {
    if (!keyInput(menuKey)) {
        return;
    }
    overlay.setAllActive(false);
    requireComponent<UIControllerTVDeactivate>(Activate).setEnabled(false);
    requireComponent<UIControllerTVActivate>(Deactivate).setEnabled(true);
}

} // namespace nh
