/*
 * Requests the next scene by name from the start hook, not per frame.
 */
#include "app/LoadMain.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(LoadMain);

void LoadMain::onStart() {
    requestScene(sceneToLoad);
}

} // namespace nh
