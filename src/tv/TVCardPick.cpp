/*
 * Closes the overlay when the key of a visible card goes down, then moves listening from the
 * closing component to the opening one. The closer's enabled flag doubles as the sign that the
 * overlay is open.
 */
#include "tv/TVCardPick.h"

#include "app/RequireComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "tv/UIControllerTVActivate.h"
#include "tv/UIControllerTVDeactivate.h"

namespace nh {

NH_REGISTER_COMPONENT(TVCardPick);

bool TVCardPick::cardPicked() const {
    for (const auto& selection : overlay.selections) {
        const SceneNode* card = selection.get();
        const Button* button = card ? card->getComponent<Button>() : nullptr;
        // Unbound entries and nodes without a Button are skipped, and a card hidden through a
        // parent ignores its key.
        if (button && card->activeInHierarchy() && keyInput(button->keyCode)) {
            return true;
        }
    }
    return false;
}

void TVCardPick::onFrame() {
    auto& closer = requireComponent<UIControllerTVDeactivate>(Activate);
    if (!closer.enabled() || !cardPicked()) {
        return;
    }
    overlay.setAllActive(false);
    closer.setEnabled(false);
    requireComponent<UIControllerTVActivate>(Deactivate).setEnabled(true);
}

} // namespace nh
