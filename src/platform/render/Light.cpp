#include "platform/render/Light.h"

namespace nh {

void Light::visitFields(FieldVisitor& v) {
    v("intensity", intensity);
    v("color", color);
    v("range", range);
    v("kind", kind);
}

} // namespace nh
