/*
 * Polls Watched every frame and gives Shown the opposite state; a hidden parent counts as hidden
 * too.
 */
#include "menu/ShowWhenHidden.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(ShowWhenHidden);

void ShowWhenHidden::visitFields(FieldVisitor& v) {
    v("Watched", Watched);
    v("Shown", Shown);
}

void ShowWhenHidden::onFrame() {
    Shown->setActive(!Watched->activeInHierarchy());
}

} // namespace nh
