/*
 * Registers the rotator and exposes its three axis rates as one field.
 */
#include "effects/SgtRotate.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(SgtRotate);

void SgtRotate::visitFields(FieldVisitor& v) {
    v("DegreesPerSecond", DegreesPerSecond);
}

} // namespace nh
