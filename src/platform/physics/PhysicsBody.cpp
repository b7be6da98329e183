/*
 * Passes both shapes' dimensions to a visitor, whichever shape is chosen.
 */
#include "platform/physics/PhysicsBody.h"

namespace nh {

void PhysicsBody::visitFields(FieldVisitor& v) {
    v("shape", shape);
    v("size", size);
    v("radius", radius);
}

} // namespace nh
