/*
 * On the Menu key, shows the whole overlay, then enables the closer and disables the opener, so
 * that the next press closes it again.
 */
#include "tv/UIControllerTVActivate.h"

#include "app/RequireComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "tv/UIControllerTVDeactivate.h"

namespace nh {

NH_REGISTER_COMPONENT(UIControllerTVActivate);

void UIControllerTVActivate::onFrame() {
    if (!keyInput(menuKey)) {
        return;
    }
    overlay.setAllActive(true);
    requireComponent<UIControllerTVDeactivate>(Activate).setEnabled(true);
    requireComponent<UIControllerTVActivate>(Deactivate).setEnabled(false);
}

} // namespace nh
