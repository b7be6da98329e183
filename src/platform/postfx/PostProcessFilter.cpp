/*
 * Passes the three settings of the look to a visitor, without limits.
 */
#include "platform/postfx/PostProcessFilter.h"

namespace nh {

void PostProcessFilter::visitFields(FieldVisitor& v) {
    v("saturation", saturation);
    v("contrast", contrast);
    v("vignette", vignette);
}

} // namespace nh
