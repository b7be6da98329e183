/*
 * Turns pointer buttons into three mode flags, then moves the node for each flag that is set. A
 * press stores the shared origin and sets its flag, and the flag is cleared once the button is no
 * longer held. The offset from that origin is applied again every frame, so a pointer resting away
 * from it keeps the node moving.
 */
#include "effects/MoveCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(MoveCamera);

void MoveCamera::visitFields(FieldVisitor& v) {
    v("turnSpeed", turnSpeed);
    v("panSpeed", panSpeed);
    v("zoomSpeed", zoomSpeed);
    v("mouseOrigin", mouseOrigin);
    v("isPanning", isPanning);
    v("isRotating", isRotating);
    v("isZooming", isZooming);
}

Vec3 MoveCamera::viewOffset() const {
    Camera* camera = Camera::main(scene());
    if (!camera) {
        settingError();
    }
    const Vec2 p = pointer().position;
    return camera->screenToViewFraction(Vec3{p.x, p.y, 0} - mouseOrigin);
}

void MoveCamera::onFrame() {
    const PointerState& ptr = pointer();
    const Vec3 position{ptr.position.x, ptr.position.y, 0};
    // The modes share one origin, so pressing a second button restarts the offset of a mode
    // already running from zero.
    if (ptr.buttonDown(rotateButton)) {
        mouseOrigin = position;
        isRotating = true;
    }
    if (ptr.buttonDown(panButton)) {
        mouseOrigin = position;
        isPanning = true;
    }
    if (ptr.buttonDown(zoomButton)) {
        mouseOrigin = position;
        isZooming = true;
    }
    if (!ptr.buttonHeld(rotateButton)) {
        isRotating = false;
    }
    if (!ptr.buttonHeld(panButton)) {
        isPanning = false;
    }
    if (!ptr.buttonHeld(zoomButton)) {
        isZooming = false;
    }
    SceneNode& n = node();
    if (isRotating) {
        const Vec3 d = viewOffset();
        // Pitch uses the node's own right axis and yaw the world's y axis, so a level view stays
        // level. With turnSpeed 4, a d.x of 0.5 adds 2 degrees of yaw in this frame.
        n.rotateAround(n.worldPosition(), n.right(), -d.y * turnSpeed);
        n.rotateAround(n.worldPosition(), {0, 1, 0}, d.x * turnSpeed);
    }
    if (isPanning) {
        const Vec3 d = viewOffset();
        n.translateSelf({d.x * panSpeed, d.y * panSpeed, 0});
    }
    if (isZooming) {
        const Vec3 d = viewOffset();
        n.setWorldPosition(n.worldPosition() + (d.y * zoomSpeed) * n.forward());
    }
}

} // namespace nh
