/*
 * Passes a slider's value, bounds, label and layout to a field visitor.
 */
#include "platform/ui/Slider.h"

namespace nh {

void Slider::visitFields(FieldVisitor& v) {
    v("value", value);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("label", label);
    layout.visitFields(v);
}

} // namespace nh
