#pragma once

#include "ambience/AmbienceRoster.h"
#include "platform/scene/ScriptComponent.h"

namespace nh {

// Switches to one ambience scene when its key goes down, from any source: only that slot on,
// the meditation panel and scene list closed, one transition clone. Each scene's selector is a
// class of its own that names its slot and key.
template <SceneSlots::Slot ChosenSlot, KeyCode SelectKey>
class SceneSelector : public ScriptComponent {
public:
    static constexpr SceneSlots::Slot chosenSlot = ChosenSlot;
    static constexpr KeyCode selectKey = SelectKey;

    AmbienceRoster roster;

    void visitFields(FieldVisitor& v) override { roster.visitFields(v); }
    void onFrame() override {
        if (keyInput(selectKey)) {
            roster.sceneSwitch(chosenSlot, *this);
        }
    }
};

} // namespace nh
