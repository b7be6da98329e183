/*
 * On destruction, turns on the first card's sprite renderer, then activates the remaining cards
 * and the background.
 */
#include "tv/UIControllerTVEnable.h"

#include "app/RequireComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(UIControllerTVEnable);

void UIControllerTVEnable::onDestroy() {
    requireComponent<SpriteRenderer>(overlay.selections.front()).setEnabled(true);
    overlay.activateAllButFirst();
}

} // namespace nh
