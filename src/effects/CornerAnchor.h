#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Keeps its node at the same place near a corner of the main camera's view whatever the
// window's shape: the inset from the corner is measured in heights of the view on both axes,
// so a narrower window brings the node in from the side rather than cutting it off.
class CornerAnchor final : public ScriptComponent {
public:
    Vec2 corner{1, 1};        // the corner as a view fraction: (1, 1) is the top right
    Vec2 inset{0.24f, 0.21f}; // from the corner towards the middle, in heights of the view
    float depth = 5;          // world units in front of the camera

    void visitFields(FieldVisitor& v) override;
    void onActivate() override { place(); }
    void onFrame() override { place(); }

private:
    void place();
};

} // namespace nh
