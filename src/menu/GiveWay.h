#pragma once

#include "platform/render/Overlay.h"
#include "platform/scene/ScriptComponent.h"

#include <vector>

namespace nh {

// Steps aside while something it yields to is open over it: the clock under a panel, the
// mixer's controls under the settings or the remote's overlay. What gives way stops being
// drawn (its panels, controls, labels and meshes are disabled, its nodes keep their flags, so
// the keys that open and close them are not confused and its sound plays on) and comes back
// when that closes. Later controls draw on top, but a panel over a panel is hard to read. Once
// the idle menu has faded away, only what stays shown (StaysShown) still counts as over it.
class GiveWay final : public ScriptComponent {
public:
    std::vector<Ref<SceneNode>> Own; // what gives way: the on-screen controls in these subtrees
    std::vector<Ref<SceneNode>> To;  // what it yields to; empty: any control on screen
    float radius = 0;     // >0: each Own node is also a body of this radius (world units) in view
    Ref<SceneNode> Panel; // if bound, what gives way is drawn only while this node is open

    void visitFields(FieldVisitor& v) override;
    void onFrame() override;

private:
    std::vector<ScreenRect> ownRects() const;
    bool covered() const;
    void show(bool shown) const;

    bool hidden_ = false;
};

} // namespace nh
