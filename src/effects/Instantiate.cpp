/*
 * Polls the key once per frame and clones the referenced node, unrotated, whenever the query
 * answers true.
 */
#include "effects/Instantiate.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(Instantiate);

void Instantiate::visitFields(FieldVisitor& v) {
    v("Object", Object);
}

void Instantiate::onFrame() {
    if (physicalKey(spawnKey)) {
        instantiate(*Object, {0, 0, 0}, Quat::identity());
    }
}

} // namespace nh
