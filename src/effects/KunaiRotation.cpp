/*
 * Scales each axis rate by the frame time: 90 degrees per second over 0.02 s turns the node 1.8
 * degrees.
 */
#include "effects/KunaiRotation.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(KunaiRotation);

void KunaiRotation::visitFields(FieldVisitor& v) {
    v("xSpeed", xSpeed);
    v("ySpeed", ySpeed);
    v("zSpeed", zSpeed);
}

void KunaiRotation::onFrame() {
    const float dt = deltaTime();
    node().rotateSelf({xSpeed * dt, ySpeed * dt, zSpeed * dt});
}

} // namespace nh
