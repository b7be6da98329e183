/*
 * Registers the mover and exposes its velocity as a field.
 */
#include "effects/SgtMove.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SgtMove);

void SgtMove::visitFields(FieldVisitor& v) {
    v("Speed", Speed);
}

} // namespace nh
