#include "platform/ui/Slider.h"

namespace nh {

void Slider::visitFields(FieldVisitor& v) {
    v("value", value);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("label", label);
    v("anchor", layout.anchor);
    v("offset", layout.offset);
    v("size", layout.size);
}

} // namespace nh
