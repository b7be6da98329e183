/*
 * Turns a camera node into the view the renderer's projection functions take, and converts points
 * between pixels, view fractions and the world. The conversions read the node and the screen size
 * anew on each call, so they follow a moved camera or resized window, and leave the projection
 * itself to the shared render functions.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace nh {
namespace {

glm::vec3 toGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 fromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

} // namespace

Camera* Camera::main(Scene& scene) {
    // With several main cameras, the first in the scene's component order wins.
    for (Camera* camera : scene.componentsOf<Camera>()) {
        if (camera->isMain && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

render::CameraView Camera::view() const {
    // The node looks along its forward axis (+Z), as every other motion script assumes; the
    // view looks along its own -Z, so it is the node's rotation turned half about up.
    Quat q = node().worldRotation() * Quat::angleAxis(180, {0, 1, 0});
    render::CameraView v;
    v.position = toGlm(node().worldPosition());
    // glm's constructor takes w first, whereas Quat lists it last.
    v.rotation = glm::quat(q.w, q.x, q.y, q.z);
    v.verticalFovDegrees = fieldOfView;
    v.nearPlane = nearPlane;
    v.farPlane = farPlane;
    return v;
}

Vec2 Camera::viewportPixels() const {
    return {static_cast<float>(engine().screenWidth()),
            static_cast<float>(engine().screenHeight())};
}

Vec3 Camera::screenToViewFraction(Vec3 pixels) const {
    Vec2 size = viewportPixels();
    return fromGlm(render::pixelToViewFraction(toGlm(pixels), {size.x, size.y}));
}

Vec3 Camera::viewFractionToWorld(Vec3 fraction) const {
    Vec2 size = viewportPixels();
    return fromGlm(render::viewFractionToWorld(view(), {size.x, size.y}, toGlm(fraction)));
}

Vec3 Camera::worldToViewFraction(Vec3 world) const {
    Vec2 size = viewportPixels();
    return fromGlm(render::worldToViewFraction(view(), {size.x, size.y}, toGlm(world)));
}

void Camera::visitFields(FieldVisitor& v) {
    // Kept clear of 0 and 180 degrees, where half the angle has a tangent of zero or without bound
    // and no perspective exists.
    v("fieldOfView", fieldOfView, FieldLimits::range(1, 179));
    v("main", isMain);
    v("nearPlane", nearPlane, FieldLimits::range(1e-4, 1e6));
    v("farPlane", farPlane, FieldLimits::range(1e-3, 1e7));
}

} // namespace nh
