#include "platform/ui/Button.h"

namespace nh {

void Button::visitFields(FieldVisitor& v) {
    v("keyCode", keyCode);
    v("label", label);
    layout.visitFields(v);
    v("color", color);
    v("textColor", textColor);
    v("fontSize", fontSize);
}

} // namespace nh
