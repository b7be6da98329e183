/*
 * Ties a light's settings to their scene field names, with intensity and range limited to zero or
 * more.
 */
#include "platform/render/Light.h"

namespace nh {

void Light::visitFields(FieldVisitor& v) {
    v("intensity", intensity, FieldLimits::atLeast(0));
    v("color", color);
    v("range", range, FieldLimits::atLeast(0));
    v("kind", kind);
    v("halo", halo);
}

} // namespace nh
