#pragma once

#include "platform/math/Vec.h"
#include "platform/render/RenderCamera.h"
#include "platform/scene/Component.h"

namespace nh {

class Scene;

// The view. Its node gives the position and rotation; the camera looks along the node's
// forward axis (+Z), with the node's +Y up (its -X is then to the right of the picture). The
// view itself follows RenderCamera.h's conventions, shared with the renderer. A view fraction is
// (0, 0) at the bottom-left corner of the view and (1, 1) at the top right; its z is the depth in
// world units in front of the camera.
class Camera final : public Component {
public:
    float fieldOfView = 60; // full vertical angle, degrees
    bool isMain = true;     // the scene field "main"
    float nearPlane = 0.3f;
    float farPlane = 1000;

    // The first enabled main camera on a node active in the hierarchy, or null.
    static Camera* main(Scene& scene);

    render::CameraView view() const;
    // The screen, in pixels; the view covers all of it.
    Vec2 viewportPixels() const;

    // Pixels (a point or a difference of points) to fractions of the view; z passes through.
    Vec3 screenToViewFraction(Vec3 pixels) const;
    // The world point seen at a view fraction and depth (perspective).
    Vec3 viewFractionToWorld(Vec3 fraction) const;
    // The view fraction of a world point; z is its depth (negative behind the camera).
    Vec3 worldToViewFraction(Vec3 world) const;

    void visitFields(FieldVisitor& v) override;
};

} // namespace nh
