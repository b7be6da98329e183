/*
 * Turns on the SpriteRenderer carried by the bound node each time this component's activation hook
 * runs.
 */
#include "tv/OnObjectActive.h"

#include "app/RequireComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(OnObjectActive);

void OnObjectActive::onActivate() {
    requireComponent<SpriteRenderer>(Object).setEnabled(true);
}

} // namespace nh
