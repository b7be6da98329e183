/*
 * Each frame switches one node on or off from the active state of a mode, its panel and the scene
 * slots.
 */
#include "sound/ModeIndicator.h"

#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

namespace nh {

NH_REGISTER_COMPONENT(ModeIndicator);

void ModeIndicator::visitFields(FieldVisitor& v) {
    v("Mode", Mode);
    v("Scenes", Scenes);
    v("Indicator", Indicator);
    v("Panel", Panel);
}

void ModeIndicator::onFrame() {
    const auto& slots = Scenes->children();
    const bool scenePlays =
        std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s->activeSelf(); });
    const SceneNode* panel = Panel.get();
    // An unbound panel never counts as unseen, so only an active scene slot can then show the
    // indicator.
    const bool unseen = panel && !panel->activeInHierarchy();
    Indicator->setActive(Mode->activeInHierarchy() && (scenePlays || unseen));
}

} // namespace nh
