#pragma once

#include "platform/scene/ScriptComponent.h"

namespace nh {

// Steers its node with the pointer: the primary button turns it, the secondary pans it and
// the middle one moves it forward and back, each in proportion to the pointer's distance from
// where the last button went down, per frame (not per second).
class MoveCamera final : public ScriptComponent {
public:
    static constexpr int rotateButton = 0;
    static constexpr int panButton = 1;
    static constexpr int zoomButton = 2;

    float turnSpeed = 4; // degrees per frame per full view of offset
    float panSpeed = 4;  // units per frame per full view of offset
    float zoomSpeed = 4; // units per frame per full view height of offset

    void onFrame() override;
    void visitFields(FieldVisitor& v) override;

private:
    // The pointer's offset from the press point in fractions of the main camera's view.
    Vec3 viewOffset() const;

    Vec3 mouseOrigin;
    bool isPanning = false;
    bool isRotating = false;
    bool isZooming = false;
};

} // namespace nh
