/*
 * Registers the timed destruction component and exposes its delay as a scene field.
 */
#include "effects/DestroyObjectTimed.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(DestroyObjectTimed);

void DestroyObjectTimed::visitFields(FieldVisitor& v) {
    v("Seconds", Seconds);
}

} // namespace nh
