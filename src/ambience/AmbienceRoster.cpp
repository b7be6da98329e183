/*
 * Runs scene switches as fixed write sequences over the bound nodes: slots first, then the panels
 * or the mode's node, and the transition clone last. The calling component is passed in because
 * the clone is made through it.
 */
#include "ambience/AmbienceRoster.h"

#include "platform/scene/ScriptComponent.h"

namespace nh {

void AmbienceRoster::visitFields(FieldVisitor& v) {
    scenes.visitFields(v);
    v("Meditate", Meditate);
    v("ScrollArea", ScrollArea);
    v("Colour", Colour);
}

void AmbienceRoster::sceneSwitch(SceneSlots::Slot chosen, const ScriptComponent& by) const {
    scenes.switchTo(chosen);
    Meditate->setActive(false);
    ScrollArea->setActive(false);
    cloneTransition(by);
}

void AmbienceRoster::allScenesOff(const ScriptComponent& by) const {
    clearStage();
    cloneTransition(by);
}

void AmbienceRoster::clearStage() const {
    scenes.allOff();
    Meditate->setActive(false);
    ScrollArea->setActive(false);
}

// Static, so `scenes` here is the caller's set and not the member of the same name.
void AmbienceRoster::specialSwitch(const SceneSlots& scenes, const Ref<SceneNode>& shown,
                                   const Ref<SceneNode>& colour, const ScriptComponent& by) {
    scenes.allOff();
    shown->setActive(true);
    cloneTransition(colour, by);
}

void AmbienceRoster::cloneTransition(const Ref<SceneNode>& colour, const ScriptComponent& by) {
    by.instantiate(*colour, {0, 0, 0}, Quat::identity());
}

} // namespace nh
