/*
 * Remembers each panel's own active flag and closes the target node on a change from inactive to
 * active.
 */
#include "menu/CloseOnOpen.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(CloseOnOpen);

void CloseOnOpen::visitFields(FieldVisitor& v) {
    v("Panels", Panels);
    v("Close", Close);
}

void CloseOnOpen::onFrame() {
    // New slots start as true, so a panel already open in the first frame does not count as
    // opening.
    open_.resize(Panels.size(), true);
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        const bool open = Panels[i]->activeSelf();
        if (open && !open_[i]) {
            Close->setActive(false);
        }
        open_[i] = open;
    }
}

} // namespace nh
