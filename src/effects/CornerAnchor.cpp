/*
 * Turns a corner and an inset into a fraction of the main camera's view and sets the node at the
 * matching world position.
 */
#include "effects/CornerAnchor.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(CornerAnchor);

void CornerAnchor::visitFields(FieldVisitor& v) {
    v("corner", corner);
    v("inset", inset);
    v("depth", depth, FieldLimits::range(1e-3, 1e6));
}

void CornerAnchor::place() {
    const Camera* camera = Camera::main(scene());
    if (!camera) {
        return; // Nothing sees it: it stays where it is
    }
    const Vec2 view = camera->viewportPixels();
    // At 1600 × 900 this is 0.5625, so an x inset of 0.24 takes 0.135 of the width; the test
    // avoids dividing by a zero width.
    const float heightsPerWidth = view.x > 0 ? view.y / view.x : 1;
    const float towardsX = corner.x > 0.5f ? -1.0f : 1.0f;
    const float towardsY = corner.y > 0.5f ? -1.0f : 1.0f;
    node().setWorldPosition(camera->viewFractionToWorld(
        {corner.x + towardsX * inset.x * heightsPerWidth, corner.y + towardsY * inset.y, depth}));
}

} // namespace nh
