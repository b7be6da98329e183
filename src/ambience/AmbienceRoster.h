#pragma once

#include "ambience/SceneSlots.h"

namespace nh {

class ScriptComponent;

// The references every scene-switching component carries in its own copy: the 34 scene slots,
// the meditation panel, the scrollable scene list and the transition-effect template. The
// operations are fixed sequences of writes; an unbound reference ends a sequence at that write.
class AmbienceRoster {
public:
    SceneSlots scenes;
    Ref<SceneNode> Meditate;
    Ref<SceneNode> ScrollArea;
    Ref<SceneNode> Colour; // the transition-effect template

    // The slots, Meditate, ScrollArea, Colour.
    void visitFields(FieldVisitor& v);

    // Only `chosen` on, the meditation panel and scene list closed, one transition clone.
    void sceneSwitch(SceneSlots::Slot chosen, const ScriptComponent& by) const;
    // Every slot off, the meditation panel and scene list closed, one transition clone.
    void allScenesOff(const ScriptComponent& by) const;
    // allScenesOff without its clone, for callers that write between the two.
    void clearStage() const;
    void cloneTransition(const ScriptComponent& by) const { cloneTransition(Colour, by); }

    // Every slot off, then `shown` on, then one transition clone; the meditation panel and the
    // scene list are left alone. For the special modes, which carry no Meditate or ScrollArea.
    static void specialSwitch(const SceneSlots& scenes, const Ref<SceneNode>& shown,
                              const Ref<SceneNode>& colour, const ScriptComponent& by);
    // A copy of the template at the root of the scene, at the origin, unturned.
    static void cloneTransition(const Ref<SceneNode>& colour, const ScriptComponent& by);
};

} // namespace nh
