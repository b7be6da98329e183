#include "platform/ui/Panel.h"

namespace nh {

void Panel::visitFields(FieldVisitor& v) {
    v("anchor", layout.anchor);
    v("offset", layout.offset);
    v("size", layout.size);
    v("color", color);
    v("cornerRadius", cornerRadius);
    v("outlineWidth", outlineWidth);
    v("softness", softness);
}

} // namespace nh
