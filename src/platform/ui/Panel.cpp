#include "platform/ui/Panel.h"

namespace nh {

void Panel::visitFields(FieldVisitor& v) {
    layout.visitFields(v);
    v("color", color);
    v("cornerRadius", cornerRadius);
    v("outlineWidth", outlineWidth);
    v("softness", softness);
}

} // namespace nh
