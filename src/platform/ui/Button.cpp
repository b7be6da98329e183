#include "platform/ui/Button.h"

namespace nh {

void Button::visitFields(FieldVisitor& v) {
    v("keyCode", keyCode);
    v("label", label);
    v("anchor", layout.anchor);
    v("offset", layout.offset);
    v("size", layout.size);
    v("color", color);
    v("textColor", textColor);
    v("fontSize", fontSize);
}

} // namespace nh
