/*
 * Adds a yaw of rate times frame time while the flag is set; a 0.02 s frame gives 0.14 degrees.
 */
#include "effects/RotateObject.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(RotateObject);

void RotateObject::visitFields(FieldVisitor& v) {
    v("rotate", rotate);
}

void RotateObject::onFrame() {
    if (rotate) {
        node().rotateSelf({0, degreesPerSecond * deltaTime(), 0});
    }
}

} // namespace nh
