#pragma once

#include "input/Key.h"
#include "platform/scene/ScriptComponent.h"
#include "tv/TVOverlayNodes.h"

namespace nh {

// What the overlay's opening and closing components share: the overlay's nodes and the two
// nodes carrying the pair, between which they hand the Menu key on after acting. A partner
// enabled during the frame pass first listens in the next frame, so one press flips once.
class TVOverlayHandOff : public ScriptComponent {
public:
    static constexpr KeyCode menuKey = Key::Menu;

    TVOverlayNodes overlay;
    Ref<SceneNode> Activate;   // carries the closing component, UIControllerTVDeactivate
    Ref<SceneNode> Deactivate; // carries the opening component, UIControllerTVActivate

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
