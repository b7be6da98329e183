#include "platform/ui/Panel.h"

#include "platform/scene/ComponentRegistry.h"

namespace nh {

NH_REGISTER_COMPONENT(Panel);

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
